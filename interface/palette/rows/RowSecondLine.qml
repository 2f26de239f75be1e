import QtQuick

// A row's second line: 12 px secondary text on one line, cut with an ellipsis.
Text {
    width: parent ? parent.width : implicitWidth
    elide: Text.ElideRight
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    textFormat: Text.PlainText
    color: Theme.textMuted
    font.pixelSize: Theme.textSmall
}
