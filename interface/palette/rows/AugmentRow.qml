import QtQuick

// An augment: its picture, its name with its rating badge and tier pill, and its description on one line.
RowContent {
    id: view

    slides: true
    leading: RowImage { source: view.row.imageUrl }
    titleLine: [
        RowTitle {
            objectName: "rowTitle"
            text: view.row.title
            secondName: view.row.englishName
            color: view.titleColor
        },
        RatingBadge {
            objectName: "ratingBadge"
            rating: view.row.rating
        },
        Pill {
            objectName: "tierPill"
            pillStyle: view.row.tier
        }
    ]
    secondLine: RowSecondLine {
        objectName: "rowSubtitle"
        text: view.row.subtitle
    }
    trailing: RowButtons {
        row: view.row
        highlighted: view.highlighted
        hovered: view.hovered
    }
}
