#include "masterdata/MasterDataTables.h"

#include "common/Database.h"

namespace MasterData {

const QStringList& systemTableNames() {
    static const QStringList names = {"basicindex",
                                      "corporation",
                                      "fieldsattribute",
                                      "glfy",
                                      "industry",
                                      "memory",
                                      "rze",
                                      "selfdefindex",
                                      QStringLiteral("利润表"),
                                      "tradeindex",
                                      "user",
                                      QStringLiteral("现金流量表"),
                                      "yyfy",
                                      QStringLiteral("资产负债表")};
    return names;
}

QStringList userDefinedTables(Database& db) {
    QStringList tables;
    for (const QString& table : db.tables()) {
        if (systemTableNames().contains(table) || table.startsWith("sqlite_")) continue;
        if (!db.columns(table).contains("corp_id")) continue;
        tables.append(table);
    }
    return tables;
}

const QStringList& builtInIndustries() {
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
    return builtInIndustries().contains(name);
}

} // namespace MasterData
