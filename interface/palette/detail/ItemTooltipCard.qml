import QtQuick
import Qorvid.Palette

// The card over a recommended item: its name in bold, its stats and its description.
HoverCard {
    id: card
    property itemEntryValue entry
    delay: Theme.tooltipDelay
    fullWidth: true

    Text {
        width: card.maxContentWidth
        text: card.entry.name
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textWhite
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
    }
    StatList {
        width: card.maxContentWidth
        presentation: card.entry.statList
    }
    Text {
        width: card.maxContentWidth
        text: card.entry.description
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Theme.text
        font.pixelSize: Theme.textSmall
    }
}
