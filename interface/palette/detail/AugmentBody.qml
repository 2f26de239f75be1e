import QtQuick
import Qorvid.Palette

// The augment body: header with picture, name, tier and rating chips, then the description and the
// recommended traits, champions and items. `body` is DetailController.augmentBody.
Column {
    id: root
    property augmentBodyValue body
    spacing: 16

    Row {
        width: root.width
        spacing: 16
        RoundedImage {
            id: picture
            width: 96
            height: 96
            radius: 10
            source: root.body.imageUrl
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - (picture.visible ? picture.width + 16 : 0)
            spacing: 8
            DetailTitle {
                width: parent.width
                text: root.body.name
                secondName: root.body.englishName
            }
            Row {
                spacing: 8
                DetailChip {
                    objectName: "tierChip"
                    value: root.body.tierChip
                    visible: label !== ""
                }
                DetailChip {
                    objectName: "ratingChip"
                    value: root.body.ratingChip
                    bold: true
                    visible: label !== ""
                }
            }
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
        title: qsTr("Recommended Traits")
        visible: root.body.traits.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.traits
                Rectangle {
                    id: traitChip
                    required property relatedTraitValue modelData
                    objectName: "relatedTrait"
                    implicitWidth: traitRow.implicitWidth + 16
                    implicitHeight: 30
                    radius: 8
                    color: traitHover.hovered ? Qt.lighter(Theme.augmentTraitFill, 1.4) : Theme.augmentTraitFill
                    border.width: 1
                    border.color: Theme.augmentTraitBorder
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.name
                    Row {
                        id: traitRow
                        anchors.centerIn: parent
                        spacing: 6
                        FallbackImage {
                            width: 20
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            sources: [traitChip.modelData.iconUrl]
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: traitChip.modelData.name
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.pixelSize: 14
                        }
                    }
                    HoverHandler { id: traitHover }
                    CardOnHover {
                        id: traitCard
                        hovered: traitHover.hovered
                        sourceComponent: TraitTooltipCard {
                            shown: traitCard.showing
                            title: traitChip.modelData.name
                            description: traitChip.modelData.description
                        }
                    }
                }
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Recommended Champions")
        visible: root.body.champions.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.champions
                ChampionTile { required property championTileValue modelData; entry: modelData }
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Recommended Items")
        visible: root.body.items.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.items
                ItemTile {
                    required property itemEntryValue modelData
                    entry: modelData
                    frameColor: Theme.augmentItemFrame
                    hoverFrameColor: Theme.augmentItemFrameHover
                }
            }
        }
    }
}
