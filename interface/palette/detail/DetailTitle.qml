import QtQuick
import Qorvid.Palette

// The name of the record a body shows: 24 px bold white, wrapping when long, over a soft dark shade
// around its words (a blurred shadow, not a second copy of the text). A second name (the English one of a
// record in another language) follows on a line of its own in small type.
Item {
    id: title
    property alias text: label.text
    property string secondName
    implicitHeight: label.implicitHeight + (second.visible ? second.implicitHeight : 0)
    implicitWidth: Math.max(label.implicitWidth, second.visible ? second.implicitWidth : 0)
    Accessible.role: Accessible.Heading
    Accessible.name: secondName !== "" ? text + ", " + secondName : text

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
    Text {
        id: second
        objectName: "detailSecondName"
        visible: title.secondName !== ""
        anchors.top: label.bottom
        width: title.width
        text: title.secondName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
        Accessible.ignored: true
    }
}
