import QtQuick
import Qorvid.Palette

// The "System" row: the refresh glyph (spinning while updating), "Update Data" and "Last: …".
ListEntry {
    id: row
    property string title
    property string detail

    implicitHeight: 44
    accessibleName: title + ", " + detail

    Icon {
        id: glyph
        name: "RefreshCw"
        color: row.textColor
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        RotationAnimation on rotation {
            running: DataRefresh.running
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 1000
        }
    }
    Text {
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        textFormat: Text.PlainText
        color: row.textColor
        font.pixelSize: Theme.textBody
        font.weight: Font.Medium
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: DataRefresh.progress !== "" ? DataRefresh.progress : row.detail
        textFormat: Text.PlainText
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
    }
}
