import QtQuick
import Qorvid.Palette

// A suggested champion: its picture at 48 px framed in its cost color, brightening under the pointer,
// its name under it, and a card with its name and its line (cost and traits).
Column {
    id: tile
    objectName: "championTile"
    property championTileValue entry

    spacing: 4
    Accessible.role: Accessible.Graphic
    Accessible.name: tile.entry.name

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: 52
        implicitHeight: 52
        radius: 8
        color: Theme.pillFill
        border.width: 2
        border.color: hover.hovered ? Qt.lighter(tile.entry.border, 1.3) : tile.entry.border

        RoundedImage {
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            source: tile.entry.imageUrl
        }
        HoverHandler { id: hover }
        CardOnHover {
            id: card
            hovered: hover.hovered
            sourceComponent: HoverCard {
                delay: Theme.tooltipDelay
                shown: card.showing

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
    }
    TileName {
        width: Theme.tileNameWidth
        text: tile.entry.name
    }
}
