import QtQuick
import QtQuick.Layouts

// A row's title: cut with an ellipsis when the line is too narrow, never wider than its text.
Text {
    property bool large: false

    Layout.fillWidth: true
    Layout.preferredWidth: Math.ceil(implicitWidth)
    Layout.maximumWidth: Math.ceil(implicitWidth)
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    font.pixelSize: large ? 16 : Theme.textBody
    font.weight: large ? Font.Medium : Font.DemiBold
}
