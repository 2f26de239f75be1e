import QtQuick
import Qorvid.Palette

// The item body: header with the large icon and name, then Recipe, Builds Into (a component's), Stats,
// Description and Recommended Holders.
Column {
    id: root
    property itemBodyValue body
    spacing: 16

    Row {
        width: root.width
        spacing: 16
        ItemIcon {
            id: headerIcon
            item: root.body.item
            size: "lg"
        }
        DetailTitle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - headerIcon.width - 16
            text: root.body.title
            secondName: root.body.englishName
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Recipe")
        visible: root.body.recipe.length > 0
        Row {
            spacing: 8
            Repeater {
                model: root.body.recipe
                Column {
                    required property itemEntryValue modelData
                    objectName: "recipeComponent"
                    spacing: 4
                    ItemIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        item: parent.modelData
                        size: "md"
                    }
                    TileName {
                        width: Theme.tileNameWidth
                        text: parent.modelData.name
                    }
                }
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Builds Into")
        visible: root.body.buildsInto.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.buildsInto
                // "+ partner = item": this component with the partner makes the item.
                Row {
                    id: entry
                    required property buildsIntoValue modelData
                    objectName: "buildsIntoEntry"
                    width: (root.width - 8) / 2
                    spacing: 8
                    Text {
                        id: plus
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+"
                        color: Theme.detailText
                        font.pixelSize: 14
                    }
                    ItemIcon { id: partnerIcon; item: entry.modelData.partner; size: "sm" }
                    Text {
                        id: equals
                        anchors.verticalCenter: parent.verticalCenter
                        text: "="
                        color: Theme.detailText
                        font.pixelSize: 14
                    }
                    ItemIcon { id: builtIcon; item: entry.modelData.item; size: "sm" }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: entry.width - plus.width - partnerIcon.width - equals.width - builtIcon.width - 4 * entry.spacing
                        text: entry.modelData.itemName
                        elide: Text.ElideRight
                        color: Theme.detailText
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Stats")
        StatList {
            width: root.width
            presentation: root.body.statList
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Description")
        Text {
            objectName: "descriptionText"
            width: root.width
            text: root.body.description
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Theme.detailText
            font.pixelSize: 14
            lineHeight: 1.3
            lineHeightMode: Text.ProportionalHeight
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Recommended Holders")
        visible: root.body.holders.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.holders
                ChampionTile { required property championTileValue modelData; entry: modelData }
            }
        }
    }
}
