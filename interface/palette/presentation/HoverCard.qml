import QtQuick
import QtQuick.Controls.Basic

// A card that opens when the pointer has rested on its parent for `delay` ms (200 for the portraits and
// the unlock tooltip), at most `maxWidth` wide. Set `shown` from the parent's hover state; the card stays
// open while the pointer is over the card itself (where the window is too small to keep it clear of its
// parent, it may cover the parent).
ToolTip {
    id: card
    property bool shown: false
    property real maxWidth: 320
    // Cards of running text take the whole width; short ones shrink to their content.
    property bool fullWidth: false
    default property alias content: column.data
    // The widest a line of the card may be; wrapping lines take at most this.
    readonly property real maxContentWidth: maxWidth - leftPadding - rightPadding

    visible: shown || cardHover.hovered
    delay: 200
    padding: 10
    topPadding: 8
    bottomPadding: 8
    contentWidth: fullWidth ? maxContentWidth : Math.min(maxContentWidth, column.implicitWidth)

    contentItem: Column {
        id: column
        spacing: 4
    }
    background: Rectangle {
        radius: 8
        color: Theme.tooltipFill
        border.width: 1
        border.color: Theme.tooltipBorder

        HoverHandler {
            id: cardHover
        }
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 } }
}
