import QtQuick

// A "Filters" or "Subfilters" row: the scope's glyph, "Filter by …" over "Show only …", the key cap "Tab".
ListEntry {
    id: row
    property string title
    property string subtitle
    property string icon
    property color iconColor
    property string keycap

    implicitHeight: 52
    accessibleName: title

    Rectangle {
        id: glyph
        width: 32
        height: 32
        radius: 8
        color: Theme.alpha(row.iconColor, 0.12)
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        Icon {
            anchors.centerIn: parent
            name: row.icon
            color: row.iconColor
        }
    }
    Column {
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: cap.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            color: row.textColor
            font.pixelSize: Theme.textBody
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: row.subtitle
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            elide: Text.ElideRight
        }
    }
    KeyCap {
        id: cap
        text: row.keycap
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
    }
}
