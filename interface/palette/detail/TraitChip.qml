import QtQuick
import Qorvid.Palette

// A trait of a champion: a dark pill with its icon and name that brightens under the pointer and shows
// the trait's card.
Rectangle {
    id: chip
    objectName: "traitChip"
    property traitChipValue entry

    implicitWidth: content.implicitWidth + 14
    implicitHeight: 26
    radius: height / 2
    color: hover.hovered ? Theme.traitChipHoverFill : Theme.traitChipFill
    border.width: 1
    border.color: hover.hovered ? Theme.traitChipHoverBorder : Theme.traitChipBorder
    Accessible.role: Accessible.StaticText
    Accessible.name: entry.name

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5
        FallbackImage {
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            sources: chip.entry.iconUrls
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.entry.name
            textFormat: Text.PlainText
            color: Theme.textWhite
            font.pixelSize: Theme.textSmall
            font.weight: Font.Medium
        }
    }
    HoverHandler { id: hover }
    CardOnHover {
        id: card
        hovered: hover.hovered && chip.entry.hasTooltip
        sourceComponent: TraitTooltipCard {
            shown: card.showing
            title: chip.entry.name
            description: chip.entry.description
            breakpoints: chip.entry.breakpoints
        }
    }
}
