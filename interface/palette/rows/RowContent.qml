import QtQuick
import QtQuick.Layouts
import Qorvid.Palette

// The layout every result row shares, and its inputs: the row value, the palette's highlight and the
// pointer. Left to right: the leading visual, the title line over the second
// line, and the trailing pill and buttons. Rows that slide move their content 4 px to the right while the
// pointer is over them.
Item {
    id: root
    // What the row shows (RowServices builds it for the record; presentation/row_values.h).
    property rowValue row
    property bool highlighted: false
    property bool hovered: false
    property bool slides: false
    property alias leading: leadingBox.data
    property alias titleLine: titleBox.data
    property alias secondLine: secondBox.data
    property alias trailing: trailingBox.data
    readonly property color titleColor: highlighted || hovered ? Theme.textWhite : Theme.text
    readonly property real textWidth: textColumn.width

    implicitHeight: Math.max(52, layout.implicitHeight + 16)
    Accessible.name: row.accessibleLabel

    RowLayout {
        id: layout
        objectName: "rowLayout"
        x: 12 + (root.slides && root.hovered ? 4 : 0)
        width: root.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        Row {
            id: leadingBox
            Layout.alignment: Qt.AlignVCenter
            visible: children.length > 0
        }
        ColumnLayout {
            id: textColumn
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 3

            RowLayout {
                id: titleBox
                Layout.fillWidth: true
                spacing: 8
            }
            Item {
                id: secondBox
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
                visible: children.length > 0
            }
            // Lets the text column take all the width between the leading visual and the pill.
            Item {
                Layout.fillWidth: true
                implicitHeight: 0
            }
        }
        Row {
            id: trailingBox
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
        }
    }
}
