import QtQuick
import Qorvid.Palette

// A glyph of the interface's icon set, by icon key ("Star", "ExternalLink", "BarChart2").
Text {
    property string name
    property string fallback: ""
    property real size: 16

    text: IconFont.glyph(name, fallback)
    font.family: IconFont.family
    font.pixelSize: size
    color: Theme.textMuted
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
