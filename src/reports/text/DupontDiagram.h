#pragma once

#include <QString>

// The DuPont diagram drawn in text below the profitability conclusions of one unit: return on equity split
// into net margin, asset turnover and equity multiplier, from averaged balances.
struct DupontInputs {
    double revenue = 0;              // 一、营业收入 of period 1
    double netProfit = 0;            // 四、净利润 of period 1
    double assets1 = 0, assets2 = 0; // 资产总计 of periods 1 and 2
    double equity1 = 0, equity2 = 0; // 所有者权益（或股东权益）合计 of periods 1 and 2
};

// A paragraph break and twelve lines, each ending with a paragraph mark; empty when the revenue, the asset
// sum or the equity sum is 0.
QString dupontDiagram(const DupontInputs& in);
