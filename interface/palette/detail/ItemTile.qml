import QtQuick
import Qorvid.Palette

// A suggested item: its ItemIcon ("md") in a frame whose border lightens under the pointer, and a card
// with its name, stats and description.
Rectangle {
    id: tile
    objectName: "itemTile"
    property var entry: ({})
    property color frameColor
    property color hoverFrameColor

    implicitWidth: icon.width + 8
    implicitHeight: icon.height + 8
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: hover.hovered ? hoverFrameColor : frameColor
    Accessible.role: Accessible.Graphic
    Accessible.name: entry.name !== undefined ? entry.name : ""

    ItemIcon {
        id: icon
        anchors.centerIn: parent
        item: tile.entry
        size: "md"
    }
    HoverHandler { id: hover }
    ItemTooltipCard {
        entry: tile.entry
        shown: hover.hovered
    }
}
