/*
 * Carries out one click of the import: guards first, then the notices and questions, then the
 * write. The guards look at the current conditions, but the questions and the write use only the
 * plan, so the caller's ready flag must mean that the two still belong together.
 */
#include "statements/ImportClick.h"

#include "common/Database.h"
#include "common/MessageService.h"
#include "statements/ImportCheck.h"

#include <exception>

ImportClickOutcome runImportClick(Database& db, MessageService& messages, bool ready,
                                  const ImportConditions& current, const ImportPlan& plan, bool clearMemory,
                                  const ImportMatcher& matcher, const ImportProgress& progress) {
    ImportClickOutcome out;
    // Comes before the other guards because without a passed check the plan must not be used at
    // all.
    if (!ready) {
        messages.error("由于导入条件改变，请首先执行“检查”操作，对导入条件和要导入的数据进行合法性检查！",
                       ImportTitle);
        out.focus = "cmdCheckData";
        out.disableImport = true;
        return out;
    }
    if (current.unitCount == 0) {
        messages.error("没有检索到单位信息，请首先建立相关单位信息！", ImportTitle);
        out.focus = "cmbCorpName";
        return out;
    }
    if (current.unit.trimmed().isEmpty()) {
        messages.error("没有指定要导入的单位名称！", ImportTitle);
        out.focus = "cmbCorpName";
        return out;
    }
    try {
        // Every box and the matching dialog come first and the writes after them, in one short transaction:
        // the database is never held while the user reads or decides.
        if (clearMemory)
            messages.info(
                "导入数据的公司已有科目匹配记忆信息已被清除\n在本次导入过程中将生成新的科目匹配记忆信息",
                "匹配记忆信息");
        messages.info(
            "请点击“确定”按钮，系统将开始处理数据\n\n系统处理完毕将会给出“导入完毕”提示，请耐心等待！",
            ImportTitle);
        // Has to finish before writeImport starts: an exception here skips the write entirely.
        const ImportAnswers answers = askImportAnswers(db, plan, clearMemory, matcher, progress);
        writeImport(db, plan, answers, progress);
    } catch (const std::exception&) {
        messages.error("导入数据错误，请重新设定导入条件，执行“检查”后再导入数据！", ImportTitle);
        // The plan is not to be tried again as it stands; a new check has to build another one.
        out.clearReady = true;
        out.disableImport = true;
        return out;
    }
    messages.info("导入完毕!", ImportTitle);
    out.imported = true;
    out.disableImport = true;
    return out;
}
