import QtQuick
import Qorvid.Interface

// A glyph of the interface's icon set, by icon key ("Star", "ExternalLink", "BarChart2").
Text {
    property string name
    property string fallback: ""
    property real size: 16

    text: Icons.glyph(name, fallback)
    font.family: Icons.family
    font.pixelSize: size
    color: Theme.textMuted
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
