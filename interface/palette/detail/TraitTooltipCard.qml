import QtQuick
import Qorvid.Palette

// The card over a trait chip: the trait's name in bold, its rendered description and its breakpoints.
HoverCard {
    id: card
    property string title
    property string description
    property string breakpoints
    delay: Theme.tooltipDelay
    fullWidth: true

    Text {
        width: card.maxContentWidth
        text: card.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textWhite
        font.pixelSize: Theme.textBody
        font.weight: Font.Bold
    }
    Text {
        width: card.maxContentWidth
        visible: text.length > 0
        text: card.description
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text
        font.pixelSize: Theme.textSmall
    }
    Text {
        width: card.maxContentWidth
        visible: text.length > 0
        text: card.breakpoints
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
    }
}
