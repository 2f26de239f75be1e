import QtQuick
import Qorvid.Palette

// The name of the record a body shows: 24 px bold white over a soft dark shadow, wrapping when long.
Item {
    id: title
    property alias text: label.text
    implicitHeight: label.implicitHeight
    implicitWidth: label.implicitWidth
    Accessible.role: Accessible.Heading
    Accessible.name: text

    Text {
        x: 0
        y: 2
        width: title.width
        text: label.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.titleShadow
        font: label.font
        Accessible.ignored: true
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
