// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regions/id_generator.h"
#include "regions/identity_number.h"

#include <QDate>
#include <QString>

namespace velundo {

// The words the identity number screen and velundo-cli show for the checks
// and the generator. An empty text is a line that shows nothing.

// "已输入n位号码".
QString LengthNote(qsizetype characters);

// The check: the length note (none for blank input), the verdict
// ("号码正确，通过验证" or "此身份证号码有误！"), and for a valid number
// "出生日期：1975年01月01日" and "性别：男".
struct IdCheckTexts {
    QString lengthNote;
    QString verdict;
    QString birthDate;
    QString sex;
};
IdCheckTexts ShownIdCheck(const IdCheck& check);

// The upgrade: the length note, and for 15 characters "该号的18位号为：" and
// the number, or "该15位号本身有误".
struct IdUpgradeTexts {
    QString lengthNote;
    QString result;
};
IdUpgradeTexts ShownIdUpgrade(const IdUpgrade& upgrade);

// Why a batch was refused, for a message box; `today` is the latest birth
// date the generator took.
QString IdBatchRefusalText(IdBatchRefusal refusal, QDate today = Today());

// The numbers of a batch one a line, each ended by a line feed; "错误" for a
// number that cannot be made.
QString ShownIdBatch(const IdBatch& batch);

}  // namespace velundo
