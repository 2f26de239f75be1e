import QtQuick
import Qorvid.Palette

// "Filtering:" with the scope and subfilter chips, and the button that clears the innermost filter.
Item {
    id: bar
    objectName: "filterBar"
    readonly property filterBarValue model: PaletteController.filterBar
    readonly property bool shown: model.shown
    implicitHeight: 36

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text {
            text: qsTr("Filtering:")
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            anchors.verticalCenter: parent.verticalCenter
        }
        FilterChip {
            objectName: "scopeChip"
            chip: bar.model.scope
            visible: chip.shown
            anchors.verticalCenter: parent.verticalCenter
        }
        FilterChip {
            objectName: "subfilterChip"
            chip: bar.model.subfilter
            visible: chip.shown
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    FooterButton {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        label: qsTr("Clear filter")
        keycaps: bar.shown ? [bar.model.clearKeycap] : []
        onClicked: PaletteController.clearFilter()
    }
}
