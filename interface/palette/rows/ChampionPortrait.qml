import QtQuick
import Qorvid.Palette

// One unit of a team: the champion's picture framed in the portrait's cost color, its star level, up
// to three item strips with their hover cards, and a hover card of the champion's ability. Clicking an
// interactive portrait opens the champion's detail view and the click goes no further (the row around
// it is not chosen). What it shows comes from C++ (RowServices.portrait, RowServices.championCard, RowServices.itemCard).
Item {
    id: portrait
    property string championId
    property string championName
    property real cost: 1
    property int stars: 1
    property var items: []
    property string size: "md"
    property bool showName: false
    property bool showUnlockIcon: true
    property bool interactive: true

    readonly property var dims: RowStyles.portraitSize(size)
    readonly property portraitValue info: {
        RowServices.dataRevision
        return RowServices.portrait(championId, championName, cost, stars, items || [])
    }
    readonly property bool pointerOver: imageArea.containsMouse
    property bool stripHovered: false

    implicitWidth: showName ? Math.max(dims.image, nameText.width) : dims.image
    implicitHeight: dims.image + (showName ? nameText.height + 4 : 0)
    Accessible.role: interactive ? Accessible.Button : Accessible.Graphic
    Accessible.name: info.tooltip
    Accessible.onPressAction: if (interactive && info.found) RowServices.selectChampion(championId)

    Item {
        id: frame
        objectName: "portraitFrame"
        width: portrait.dims.image
        height: portrait.dims.image
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: RowStyles.imageBackdrop
        }
        RoundedImage {
            objectName: "portraitPicture"
            anchors.fill: parent
            radius: 6
            source: portrait.info.imageUrl
        }

        MouseArea {
            id: imageArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: portrait.interactive ? Qt.LeftButton : Qt.NoButton
            cursorShape: portrait.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
            // Accepting the press keeps the click from the row around the portrait.
            onClicked: if (portrait.info.found) RowServices.selectChampion(portrait.championId)
        }

        Row {
            id: strips
            objectName: "itemStrips"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2
            height: portrait.dims.itemStrip
            visible: repeater.count > 0

            Repeater {
                id: repeater
                model: portrait.info.strips

                Item {
                    id: strip
                    objectName: "itemStrip"
                    required property itemStripValue modelData
                    readonly property itemCardValue card: RowServices.itemCard(itemCard.item !== null ? modelData.itemId : "")
                    width: strips.width / repeater.count
                    height: strips.height
                    clip: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: modelData.name

                    Image {
                        anchors.fill: parent
                        source: strip.modelData.imageUrl
                        fillMode: Image.PreserveAspectCrop
                        sourceSize: Qt.size(64, 64)
                        asynchronous: true
                        visible: status === Image.Ready
                    }
                    Rectangle {
                        anchors.top: parent.top
                        width: parent.width
                        height: 1
                        color: stripHover.hovered ? RowStyles.portraitStripHoverBorder : RowStyles.portraitStripBorder
                    }
                    HoverHandler {
                        id: stripHover
                        onHoveredChanged: portrait.stripHovered = hovered
                    }
                    CardOnHover {
                        id: itemCard
                        hovered: stripHover.hovered
                        sourceComponent: HoverCard {
                            objectName: "itemCard"
                            shown: itemCard.showing && strip.card.found
                            fullWidth: true

                            Text {
                                text: strip.card.name
                                textFormat: Text.PlainText
                                color: Theme.textWhite
                                font.pixelSize: Theme.textBody
                                font.weight: Font.Bold
                            }
                            StatList {
                                width: parent.width
                                presentation: strip.card.stats
                            }
                            Text {
                                width: parent.width
                                text: strip.card.description
                                textFormat: Text.RichText
                                wrapMode: Text.Wrap
                                color: Theme.text
                                font.pixelSize: Theme.textSmall
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "portraitBorder"
            anchors.fill: parent
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: portrait.interactive && portrait.pointerOver ? RowStyles.portraitHoverBorder : portrait.info.border
        }

        Image {
            objectName: "unlockMarker"
            anchors.left: parent.left
            anchors.top: parent.top
            width: portrait.dims.unlockMarker
            height: portrait.dims.unlockMarker
            source: RowStyles.unlockMarkerUrl
            sourceSize: Qt.size(width * 2, height * 2)
            visible: portrait.showUnlockIcon && portrait.info.unlockable && status === Image.Ready
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Unlockable")
        }

        Rectangle {
            objectName: "starBadge"
            visible: portrait.info.starBadge.length > 0
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -4
            anchors.bottomMargin: -4
            width: Math.max(height, starText.implicitWidth + 8)
            height: 16
            radius: height / 2
            color: RowStyles.portraitBadgeFill
            border.width: 1
            border.color: RowStyles.portraitStarBadge

            Text {
                id: starText
                anchors.centerIn: parent
                text: portrait.info.starBadge
                textFormat: Text.PlainText
                color: RowStyles.portraitStarBadge
                font.pixelSize: 10
                font.weight: Font.Bold
            }
        }

        CardOnHover {
            id: tip
            hovered: !portrait.interactive && portrait.pointerOver
            sourceComponent: Tip { visible: tip.showing; text: portrait.info.tooltip }
        }

        CardOnHover {
            id: championCardLoader
            hovered: portrait.interactive && portrait.info.found && portrait.pointerOver && !portrait.stripHovered
            sourceComponent: HoverCard {
                id: championCard
                readonly property championCardValue card: RowServices.championCard(portrait.championId)
                objectName: "championCard"
                shown: championCardLoader.showing
                fullWidth: true

                Row {
                    spacing: 6
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: RowStyles.unlockMarkerUrl
                        sourceSize: Qt.size(32, 32)
                        visible: championCard.card.unlockable && status === Image.Ready
                    }
                    Text {
                        text: portrait.championName
                        textFormat: Text.PlainText
                        color: Theme.textWhite
                        font.pixelSize: Theme.textBody
                        font.weight: Font.Bold
                    }
                }
                AbilityText {
                    objectName: "cardAbility"
                    width: parent.width
                    height: implicitHeight
                    fullText: championCard.card.abilityRichText
                    maximumLines: 3
                    font.pixelSize: Theme.textSmall
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    text: championCard.card.unlockLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.pixelSize: Theme.textSmall
                }
                Text {
                    text: qsTr("Click to view details")
                    color: RowStyles.portraitCardHint
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }

    Text {
        id: nameText
        objectName: "portraitName"
        visible: portrait.showName
        anchors.top: frame.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(60, implicitWidth)
        text: portrait.championName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: RowStyles.portraitName
        font.pixelSize: Theme.textSmall
    }
}
