/*
 * Supplies the fixed list of industry names and the membership test by which the modify and delete
 * windows refuse to touch a built-in industry.
 */
#include "masterdata/MasterDataTables.h"

namespace MasterData {

const QStringList& builtInIndustries() {
    // Built once on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const QStringList names = {QStringLiteral("采矿冶金业"),
                                      QStringLiteral("房地产业"),
                                      QStringLiteral("纺织与服装"),
                                      QStringLiteral("建筑业"),
                                      QStringLiteral("交通运输"),
                                      QStringLiteral("旅游饭店"),
                                      QStringLiteral("能源及水的生产及供应业"),
                                      QStringLiteral("农林牧渔业"),
                                      QStringLiteral("软件电子信息业"),
                                      QStringLiteral("商业"),
                                      QStringLiteral("生物制药"),
                                      QStringLiteral("石油化工"),
                                      QStringLiteral("食品轻工酿酒"),
                                      QStringLiteral("文化、体育、娱乐业"),
                                      QStringLiteral("制造业"),
                                      QStringLiteral("其它行业")};
    return names;
}

bool isBuiltInIndustry(const QString& name) {
    // The comparison is exact, including case and blanks: a built-in name with a trailing blank
    // does not count as built-in.
    return builtInIndustries().contains(name);
}

} // namespace MasterData
