import QtQuick
import Qorvid.Palette

// The name under a tile of a detail body, so it reads without the pointer: small and centered, wrapping
// between words when it is longer than the tile is wide.
Text {
    objectName: "tileName"
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: RowStyles.portraitName
    font.pixelSize: Theme.textSmall
    Accessible.ignored: true
}
