#pragma once

#include "common/AnalysisTopic.h"
#include "reports/comprehensive/ComprehensiveStructure.h"
#include "reports/run/ReportProgress.h"
#include "reports/values/ValueMatrix.h"

class StatementStore;
struct AppContext;
struct ComprehensivePlan;

// The two targets the topics' section writers fill with the same values: the Word table of the
// comprehensive report and the comprehensive values the overall evaluation reads (ComprehensiveMatrix).
// They differ in one presentation only: the table shows "资产负债率" without digit grouping (its values'
// format, ValueFormat::UngroupedPercent), the values keep it as the topic report shows it.
enum class ComprehensiveTarget { Table, Sheet };

// The values of one topic's fixed indicators for every unit and period of the plan, computed once by the
// topic's indicator grid; or those of the plan's self-defined indices of every topic. The statements are
// the run's when given, so the sections of one run read each statement once; else read for this section.
ValueMatrix computeComprehensiveSection(AppContext& app, const ComprehensivePlan& plan, TopicId topic,
                                        const ReportProgress& progress = {},
                                        StatementStore* statements = nullptr);
ValueMatrix computeComprehensiveSelfDefSection(AppContext& app, const ComprehensivePlan& plan,
                                               const ReportProgress& progress = {},
                                               StatementStore* statements = nullptr);

// The section writers of a topic, the two sinks of its computed values: fmnuZb (the hidden items
// fmnuZb_<topic>) into the comprehensive table, fmnuWz (fmnuWz_<topic>) into the comprehensive values, each
// at the topic's rows of the comprehensive layout, period k in the period's column.
void fmnuZb(const ComprehensivePlan& plan, TopicId topic, ValueMatrix values, const CellWriter& write);
void fmnuWz(const ComprehensivePlan& plan, TopicId topic, const ValueMatrix& values,
            const CellWriter& write);
// The self-defined rows after the fixed ones, in either target.
void writeComprehensiveSelfDefValues(const ComprehensivePlan& plan, const ValueMatrix& values,
                                     const CellWriter& write);

// Steps writeComprehensiveValues reports to the progress: one per section, unit and period.
int comprehensiveValueSteps(const ComprehensivePlan& plan);

// Every section of the plan, topic by topic in report order and then the self-defined indices, computed and
// written by the target's section writers. Throws DbError on a missing statement or an empty amount; reports
// its steps to the progress as firstStep + 1, ... The statements are the run's when given, else read once
// for all the sections here.
void writeComprehensiveValues(AppContext& app, const ComprehensivePlan& plan, ComprehensiveTarget target,
                              const CellWriter& write, const ReportProgress& progress = {},
                              int firstStep = 0, StatementStore* statements = nullptr);
