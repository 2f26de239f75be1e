import QtQuick

// A key as it is printed on the keyboard: "Tab", "ESC", "Ctrl", "⇧".
Rectangle {
    property alias text: label.text
    property color textColor: Theme.keyCapText

    implicitWidth: Math.max(20, label.implicitWidth + 10)
    implicitHeight: 20
    radius: 4
    color: Theme.keyCapFill
    border.width: 1
    border.color: Theme.keyCapBorder
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.centerIn: parent
        color: parent.textColor
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.Medium
    }
}
