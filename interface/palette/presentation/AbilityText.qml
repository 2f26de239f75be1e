import QtQuick
import Qorvid.Palette

// An ability text rendered inline: plain words in light text, damage, heal and bonus amounts in their
// colors, and the stats they scale with as small icons. The rich text comes from C++ (abilityRichText of
// presentation/rich_text.h).
Item {
    id: abilityText

    property string fullText
    property alias font: body.font
    // At most this many whole lines, the last ending in "…" when the text is longer; 0 shows every line.
    // (Rich text ignores Text.maximumLineCount, so the cut is made in C++ on the laid-out lines.)
    property int maximumLines: 0
    readonly property bool truncated: body.text !== fullText

    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    Text {
        id: body
        objectName: "abilityBody"
        width: abilityText.width
        text: abilityText.maximumLines > 0
              ? GameText.richTextFirstLines(abilityText.fullText, font, width, abilityText.maximumLines)
              : abilityText.fullText
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Theme.textBright
        font.pixelSize: 14
        lineHeight: 1.4
        lineHeightMode: Text.ProportionalHeight
    }
}
