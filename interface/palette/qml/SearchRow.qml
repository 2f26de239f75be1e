import QtQuick
import QtQuick.Controls.Basic
import Qorvid.Interface

// The magnifier, the search field with its animated, pulsing placeholder, and at most one badge. The row's
// own background moves the frameless window.
Item {
    id: row
    implicitHeight: 56

    function focusField() { field.forceActiveFocus() }
    // Types a character that was pressed while the focus was elsewhere.
    function typeCharacter(character) {
        field.forceActiveFocus()
        field.insert(field.cursorPosition, character)
        PaletteModel.query = field.text
    }

    MouseArea {
        anchors.fill: parent
        onPressed: row.Window.window.startSystemMove()
        Accessible.ignored: true
    }

    Icon {
        id: magnifier
        name: "Search"
        size: 20
        color: Theme.textFaint
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
    }

    TextField {
        id: field
        objectName: "searchField"
        anchors.left: magnifier.right
        anchors.leftMargin: 12
        anchors.right: badge.visible ? badge.left : parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: PaletteModel.query
        onTextEdited: PaletteModel.query = text
        color: Theme.textBright
        selectionColor: Theme.textSelection
        selectedTextColor: Theme.textWhite
        font.pixelSize: Theme.textSearch
        leftPadding: 0
        rightPadding: 0
        background: Item {}
        focus: true
        Accessible.name: qsTr("Search")
        Accessible.description: placeholderText.text

        Keys.onPressed: (event) => {
            event.accepted = PaletteModel.handleKey(event.key, event.modifiers, event.nativeScanCode)
        }

        Text {
            id: placeholderText
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            text: PaletteModel.placeholder
            textFormat: Text.PlainText
            color: Theme.placeholder
            font: field.font
            elide: Text.ElideRight
            visible: field.text.length === 0
            Accessible.ignored: true

            // Pulses while it shows: every frame of it is drawn.
            SequentialAnimation on opacity {
                running: placeholderText.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.5; duration: 1500; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.5; to: 1; duration: 1500; easing.type: Easing.InOutQuad }
            }
        }
    }

    Rectangle {
        id: badge
        objectName: "searchBadge"
        readonly property var chip: PaletteModel.badge
        visible: chip.text !== undefined
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: badgeContent.implicitWidth + 16
        implicitHeight: 28
        radius: 6
        color: visible ? chip.fill : "transparent"
        Accessible.role: Accessible.StaticText
        Accessible.name: visible ? chip.text + ", " + chip.keycap : ""

        Row {
            id: badgeContent
            anchors.centerIn: parent
            spacing: 8
            Text {
                objectName: "searchBadgeText"
                text: badge.visible ? badge.chip.text : ""
                textFormat: Text.PlainText
                color: badge.visible ? badge.chip.textColour : "transparent"
                font.pixelSize: 13
                font.weight: Font.Medium
                anchors.verticalCenter: parent.verticalCenter
            }
            KeyCap {
                objectName: "searchBadgeKeyCap"
                text: badge.visible ? badge.chip.keycap : ""
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
