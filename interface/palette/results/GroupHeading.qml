import QtQuick

// A group's heading: extra-small, medium-weight text.
Item {
    objectName: "groupHeading"
    property alias text: label.text
    implicitHeight: 30
    Accessible.role: Accessible.Heading
    Accessible.name: text

    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        color: Theme.heading
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
    }
}
