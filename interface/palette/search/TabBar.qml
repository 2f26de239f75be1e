import QtQuick
import Qorvid.Interface

// The seven tabs in a row; the one whose scope is the palette's scope is active.
Item {
    id: bar
    implicitHeight: 30
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Tabs")

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2
        Repeater {
            model: PaletteModel.tabs
            PaletteTab {
                required property var modelData
                definition: modelData
                active: PaletteModel.scope === modelData.scope
                onChosen: PaletteModel.chooseTab(modelData.id)
            }
        }
    }
}
