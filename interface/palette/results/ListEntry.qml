import QtQuick
import Qorvid.Palette

// The frame every row of the result list shares: the highlight (slate fill, white text, 1 px ring),
// the hover fill while the pointer is over it, half opacity when disabled. Content goes inside.
Item {
    id: frame
    property int entryIndex: -1
    property bool highlighted: false
    property bool disabled: false
    property string accessibleName
    default property alias content: body.data
    readonly property bool hovered: hover.hovered && !disabled && !PaletteController.pointerSuppressed
    readonly property color textColor: highlighted || hovered ? Theme.textWhite : Theme.text

    opacity: disabled ? 0.5 : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.selected: highlighted
    Accessible.onPressAction: PaletteController.chooseEntry(entryIndex)

    Rectangle {
        anchors.fill: parent
        radius: Theme.entryRadius
        color: frame.highlighted ? Theme.entryHighlightFill : (frame.hovered ? Theme.entryHoverFill : "transparent")
        border.width: frame.highlighted ? 1 : 0
        border.color: Theme.entryHighlightRing
    }

    Item {
        id: body
        anchors.fill: parent
    }

    HoverHandler { id: hover }
    TapHandler {
        enabled: !frame.disabled && !PaletteController.pointerSuppressed
        onTapped: PaletteController.chooseEntry(frame.entryIndex)
    }
}
