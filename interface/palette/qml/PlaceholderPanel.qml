import QtQuick

// A view the palette does not have yet, saying so: a title, an icon and a line.
Item {
    id: panel
    property string title
    property string line
    property string icon
    implicitHeight: 120
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + line

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Theme.divider
    }
    Column {
        anchors.centerIn: parent
        spacing: 8
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: panel.icon
            size: 22
            color: Theme.textFaint
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.title
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.textBody
            font.weight: Font.Medium
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.line
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
        }
    }
}
