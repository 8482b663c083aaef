#include "tables/TutorialBETable.h"

const RowFields<TutorialBETable>& TutorialBETable::Fields() {
    static const RowFields<TutorialBETable> fields{
        ROW_FIELD(TutorialBETable, index),
        ROW_FIELD(TutorialBETable, stage),
        ROW_FIELD(TutorialBETable, nextStep),
        ROW_FIELD(TutorialBETable, cndCheck),
        ROW_FIELD(TutorialBETable, cndRound),
        ROW_FIELD(TutorialBETable, cndTutorial),
        ROW_FIELD(TutorialBETable, cndType),
        ROW_FIELD(TutorialBETable, cndTarget),
        ROW_FIELD(TutorialBETable, cndEffect),
        ROW_FIELD(TutorialBETable, ballon),
        ROW_FIELD(TutorialBETable, ballonTarget),
        ROW_FIELD(TutorialBETable, ballonDirection),
        ROW_FIELD(TutorialBETable, ballonOffset),
        ROW_FIELD(TutorialBETable, icon),
        ROW_FIELD(TutorialBETable, desc),
        ROW_FIELD(TutorialBETable, duration),
        ROW_FIELD(TutorialBETable, touchBlock),
        ROW_FIELD(TutorialBETable, turnEndBlock),
        ROW_FIELD(TutorialBETable, turnEndBlockNext),
    };
    return fields;
}
