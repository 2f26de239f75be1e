import QtQuick
import Qorvid.Palette

// A suggested champion: its picture at 48 px framed in its cost color, brightening under the pointer,
// and a card with its name and its line (cost and traits).
Rectangle {
    id: tile
    objectName: "championTile"
    property var entry: ({})

    implicitWidth: 52
    implicitHeight: 52
    radius: 8
    color: Theme.pillFill
    border.width: 2
    border.color: hover.hovered ? Qt.lighter(entry.border, 1.3) : entry.border
    Accessible.role: Accessible.Graphic
    Accessible.name: entry.name

    RoundedImage {
        anchors.fill: parent
        anchors.margins: 2
        radius: 6
        source: tile.entry.imageUrl
    }
    HoverHandler { id: hover }
    HoverCard {
        delay: Theme.tooltipDelay
        shown: hover.hovered

        Text {
            text: tile.entry.name
            textFormat: Text.PlainText
            color: Theme.textWhite
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
        }
        Text {
            text: tile.entry.line
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
        }
    }
}
