import QtQuick
import QtQuick.Controls.Basic

// The interface's styled tooltip: a small dark card that opens after the pointer has rested
// `delay` ms (300 unless a view sets its own).
ToolTip {
    id: tip
    // Tooltips show plain text; a view that passes text from our renderers sets Text.RichText.
    property int textFormat: Text.PlainText
    delay: Theme.tooltipDelay
    padding: 8
    topPadding: 5
    bottomPadding: 5
    font.pixelSize: Theme.textSmall

    contentItem: Text {
        text: tip.text
        textFormat: tip.textFormat
        font: tip.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: 6
        color: Theme.tooltipFill
        border.width: 1
        border.color: Theme.tooltipBorder
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 } }
}
