import QtQuick
import Qorvid.Palette

// One tab of the TabBar: its icon, label and number; active while the palette's scope is the tab's.
Item {
    id: tab
    objectName: "tab " + definition.id
    required property tabValue definition
    property bool active: false
    signal chosen()

    readonly property bool hovered: hover.hovered
    readonly property color textColor: active ? definition.activeText : (hovered ? Theme.tabHoverText : Theme.tabText)

    implicitWidth: content.implicitWidth + 20
    implicitHeight: 30
    scale: tap.pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }

    Accessible.role: Accessible.PageTab
    Accessible.name: definition.label + " (" + definition.shortcut + ")"
    Accessible.selected: active
    Accessible.onPressAction: tab.chosen()

    Shadow {
        target: frame
        visible: tab.active
        cornerRadius: frame.radius
        blurRadius: 8
        verticalOffset: 1
        color: Theme.alpha(tab.definition.color, 0.25)
        shapeOpacity: frame.color.a
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 8
        color: tab.active ? Theme.alpha(tab.definition.color, 0.2)
                          : (tab.hovered ? Theme.alpha(tab.definition.color, 0.1) : "transparent")
        border.width: 1
        border.color: tab.active ? Theme.alpha(tab.definition.color, 0.3)
                                 : (tab.hovered ? Theme.tabHoverBorder : "transparent")
        Behavior on color { ColorAnimation { duration: 150 } }
        Behavior on border.color { ColorAnimation { duration: 150 } }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6

        Icon {
            name: tab.definition.icon
            size: 14
            color: tab.textColor
            scale: tab.active ? 1.1 : 1
            anchors.verticalCenter: parent.verticalCenter
            Behavior on scale { NumberAnimation { duration: 150 } }
        }
        Text {
            text: tab.definition.label
            textFormat: Text.PlainText
            color: tab.textColor
            font.pixelSize: 13
            font.weight: Font.Medium
            anchors.verticalCenter: parent.verticalCenter
            Behavior on color { ColorAnimation { duration: 150 } }
        }
        Text {
            text: tab.definition.number
            textFormat: Text.PlainText
            color: tab.textColor
            opacity: 0.5
            font.pixelSize: 10
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: tab.chosen() }

    Tip {
        visible: tab.hovered
        delay: 400
        text: tab.definition.label + " • " + tab.definition.shortcut
        y: tab.height + 6
        x: (tab.width - implicitWidth) / 2
    }
}
