import QtQuick
import Qorvid.Palette

// A suggested item: its ItemIcon ("md") in a frame whose border lightens under the pointer, its name
// under it, and a card with its name, stats and description.
Column {
    id: tile
    objectName: "itemTile"
    property itemEntryValue entry
    property color frameColor
    property color hoverFrameColor

    spacing: 4
    Accessible.role: Accessible.Graphic
    Accessible.name: name.text

    Rectangle {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: icon.width + 8
        implicitHeight: icon.height + 8
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: hover.hovered ? tile.hoverFrameColor : tile.frameColor

        ItemIcon {
            id: icon
            anchors.centerIn: parent
            item: tile.entry
            size: "md"
        }
        HoverHandler { id: hover }
        CardOnHover {
            id: card
            hovered: hover.hovered
            sourceComponent: ItemTooltipCard {
                entry: tile.entry
                shown: card.showing
            }
        }
    }
    TileName {
        id: name
        width: Theme.tileNameWidth
        text: tile.entry.name
    }
}
