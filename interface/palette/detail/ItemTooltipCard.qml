import QtQuick
import Qorvid.Palette

// The card over a recommended item: its name in bold, its stats and its description.
HoverCard {
    id: card
    property var entry: ({})
    delay: Theme.tooltipDelay
    fullWidth: true

    Text {
        width: card.maxContentWidth
        text: card.entry.name !== undefined ? card.entry.name : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textWhite
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
    }
    StatList {
        width: card.maxContentWidth
        Binding on presentation {
            when: card.entry.statList !== undefined
            value: card.entry.statList
        }
    }
    Text {
        width: card.maxContentWidth
        text: card.entry.description !== undefined ? card.entry.description : ""
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Theme.text
        font.pixelSize: Theme.textSmall
    }
}
