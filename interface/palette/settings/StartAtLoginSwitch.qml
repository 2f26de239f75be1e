import QtQuick
import Qorvid.Palette

// The "Start at login" line of the settings view: its label and a switch. A click flips it; it never
// takes the keyboard focus from the search field: the keyboard's mark (`keyboardFocus`) shows as a
// blue ring around the line.
Item {
    id: row
    objectName: "settingsStartAtLogin"
    implicitHeight: 28
    property bool keyboardFocus: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: Theme.fieldFocusBorder
        visible: row.keyboardFocus
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checkable: true
    Accessible.checked: StartAtLogin.enabled
    Accessible.onToggleAction: StartAtLogin.setEnabled(!StartAtLogin.enabled)

    Text {
        id: label
        text: qsTr("Start at login")
        color: Theme.text
        font.pixelSize: Theme.textBody
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }

    Rectangle {
        id: track
        width: 36
        height: 20
        radius: height / 2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: StartAtLogin.enabled ? Theme.primaryFill : Theme.fieldFill
        border.width: 1
        border.color: StartAtLogin.enabled ? Theme.primaryFill : Theme.fieldBorder
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            width: 14
            height: 14
            radius: 7
            y: 3
            x: StartAtLogin.enabled ? track.width - width - 3 : 3
            color: Theme.primaryText
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

    TapHandler {
        onTapped: StartAtLogin.setEnabled(!StartAtLogin.enabled)
    }
}
