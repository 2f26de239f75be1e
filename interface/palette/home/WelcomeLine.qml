import QtQuick

// The home view's welcome while no recent or favorite record is listed.
Item {
    id: welcome
    objectName: "welcomeLine"
    property alias text: line.text
    implicitHeight: 36
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: line
        anchors.centerIn: parent
        color: Theme.textMuted
        font.pixelSize: Theme.textBody
    }
}
