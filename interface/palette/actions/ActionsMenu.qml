import QtQuick
import QtQuick.Controls.Basic
import Qorvid.Palette

// The actions menu: a floating panel 16 px from the window's bottom and right edges with the record's
// name, its actions and their key caps, and a filter field. A press outside it closes it.
Item {
    id: overlay
    readonly property var menu: PaletteController.actionsMenu
    visible: menu.open || panel.opacity > 0

    MouseArea {
        anchors.fill: parent
        enabled: overlay.menu.open
        onPressed: (mouse) => {
            PaletteController.closeActionsMenu()
            mouse.accepted = false
        }
    }

    Shadow {
        target: panel
        opacity: panel.opacity
        cornerRadius: panel.radius
        blurRadius: 24
        verticalOffset: 12
        shapeOpacity: panel.color.a
    }

    Rectangle {
        id: panel
        width: 320
        height: column.implicitHeight
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
        radius: 12
        color: Theme.floatingFill
        border.width: 1
        border.color: Theme.floatingBorder
        opacity: overlay.menu.open ? 1 : 0
        scale: overlay.menu.open ? 1 : 0.96
        transformOrigin: Item.BottomRight
        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        Accessible.role: Accessible.PopupMenu
        Accessible.name: qsTr("Actions")

        // Presses on the panel stay with it.
        MouseArea { anchors.fill: parent }

        Column {
            id: column
            width: parent.width
            topPadding: 8
            bottomPadding: 8

            Text {
                x: 14
                width: parent.width - 28
                height: 24
                verticalAlignment: Text.AlignVCenter
                text: overlay.menu.recordName
                textFormat: Text.PlainText
                color: Theme.textMuted
                font.pixelSize: Theme.textSmall
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ListView {
                id: entries
                x: 6
                width: parent.width - 12
                height: Math.min(contentHeight, 300)
                model: overlay.menu
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: PaletteScrollBar {}
                readonly property int highlightIndex: overlay.menu.highlightIndex
                onHighlightIndexChanged: positionViewAtIndex(highlightIndex, ListView.Contain)
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Actions")

                delegate: Rectangle {
                    id: action
                    required property int index
                    required property string label
                    required property string icon
                    required property string tone
                    required property var keycaps
                    readonly property bool highlighted: index === entries.highlightIndex

                    width: ListView.view.width
                    height: 36
                    radius: 8
                    color: highlighted ? Theme.menuHighlightFill : (hover.hovered ? Theme.entryHoverFill : "transparent")
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: label
                    Accessible.selected: highlighted
                    Accessible.onPressAction: PaletteController.runAction(index)

                    Rectangle {
                        visible: action.highlighted
                        width: 3
                        height: 18
                        radius: 1.5
                        color: Theme.menuHighlightBar
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Icon {
                        id: glyph
                        name: action.icon
                        color: Theme.tone(action.tone)
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        anchors.left: glyph.right
                        anchors.leftMargin: 10
                        anchors.right: caps.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: action.label
                        textFormat: Text.PlainText
                        color: action.highlighted ? Theme.textWhite : Theme.text
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    Row {
                        id: caps
                        spacing: 3
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: action.keycaps
                            KeyCap { required property string modelData; text: modelData }
                        }
                    }
                    HoverHandler { id: hover }
                    TapHandler { onTapped: PaletteController.runAction(action.index) }
                }
            }

            Item { width: 1; height: 6 }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }

            TextField {
                id: filter
                objectName: "actionsFilter"
                x: 8
                width: parent.width - 16
                height: 36
                text: overlay.menu.filterText
                onTextEdited: overlay.menu.filterText = text
                placeholderText: qsTr("Search for actions...")
                placeholderTextColor: Theme.placeholder
                color: Theme.textBright
                font.pixelSize: 13
                background: Item {}
                Accessible.name: qsTr("Search for actions")
                Keys.onPressed: (event) => {
                    event.accepted = PaletteController.handleMenuFilterKey(event.key, event.modifiers, event.nativeScanCode)
                }
            }
        }
    }
}
