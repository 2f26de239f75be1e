import QtQuick
import QtQuick.Layouts

// A row's title: cut with an ellipsis when the line is too narrow, never wider than its text. A second
// name (the English one of a record in another language) follows it in small type.
Text {
    id: title
    property bool large: false
    property string secondName

    Layout.fillWidth: true
    Layout.preferredWidth: Math.ceil(implicitWidth)
    Layout.maximumWidth: Math.ceil(implicitWidth)
    rightPadding: secondName !== "" ? Math.ceil(second.implicitWidth) + 6 : 0
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    font.pixelSize: large ? 16 : Theme.textBody
    font.weight: large ? Font.Medium : Font.DemiBold

    Text {
        id: second
        objectName: "rowSecondName"
        visible: title.secondName !== ""
        x: title.width - title.rightPadding + 6
        anchors.baseline: title.baseline
        text: title.secondName
        textFormat: Text.PlainText
        color: Theme.textFaint
        font.pixelSize: Theme.textSmall
    }
}
