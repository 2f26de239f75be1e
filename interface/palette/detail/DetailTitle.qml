import QtQuick
import Qorvid.Palette

// The name of the record a body shows: 24 px bold white, wrapping when long, over a soft dark shade
// around its words (a blurred shadow, not a second copy of the text).
Item {
    id: title
    property alias text: label.text
    implicitHeight: label.implicitHeight
    implicitWidth: label.implicitWidth
    Accessible.role: Accessible.Heading
    Accessible.name: text

    Shadow {
        target: words
        blurRadius: 8
        verticalOffset: 2
        cornerRadius: 6
        color: Theme.titleShadow
        // The words cover a part of the box only.
        shapeOpacity: 0.3
    }
    // Where the words are drawn.
    Item {
        id: words
        width: label.contentWidth
        height: label.contentHeight
    }
    Text {
        id: label
        objectName: "detailTitle"
        width: title.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textWhite
        font.pixelSize: 24
        font.weight: Font.Bold
        Accessible.ignored: true
    }
}
