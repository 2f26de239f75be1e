import QtQuick

// Shown when the list holds no row at all: the magnifier, "No results found" and a hint.
Item {
    id: notice
    objectName: "emptyNotice"
    property string title
    property string detail
    implicitHeight: 190
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + detail

    Column {
        anchors.centerIn: parent
        spacing: 8
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "🔍"
            font.pixelSize: 40
            Accessible.ignored: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: notice.title
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: 16
            font.weight: Font.Medium
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: notice.detail
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textBody
        }
    }
}
