import QtQuick
import Qorvid.Palette

// A section of a detail body: its heading (16 px semibold) and, 8 px below, what it holds.
Column {
    id: section
    property string title
    property color headingColor: Theme.textMuted
    default property alias content: holder.data

    spacing: 8
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Text {
        objectName: "sectionHeading"
        width: section.width
        text: section.title
        color: section.headingColor
        font.pixelSize: 16
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Column {
        id: holder
        width: section.width
        spacing: 8
    }
}
