import QtQuick
import Qorvid.Palette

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
            model: PaletteController.tabs
            PaletteTab {
                required property tabValue modelData
                definition: modelData
                active: PaletteController.scope === modelData.scope
                onChosen: PaletteController.chooseTab(modelData.id)
            }
        }
    }
}
