#!/usr/bin/env python3
"""Writes db/schema.sql, db/builtin.sql and db/demo.sql.

The build never runs this: the SQL files are committed. Run it again after changing a list or a figure here
(python3 scripts/gen-db-sql.py) and review the diff of db/. The demonstration figures are built so that every
subtotal, total and cross-statement identity holds exactly (amounts in cents, stored as ten-thousandths).
"""
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# ---------------------------------------------------------------- accounts (same order as StandardAccounts.cpp)

BS = """货币资金 交易性金融资产 应收票据 应收账款 预付款项 应收利息 应收股利 其他应收款 存货 一年内到期的非流动资产
其他流动资产 流动资产合计 可供出售金融资产 持有至到期投资 长期应收款 长期股权投资 投资性房地产 固定资产 在建工程 工程物资
固定资产清理 生产性生物资产 油气资产 无形资产 开发支出 商誉 长期待摊费用 递延所得税资产 其他非流动资产 非流动资产合计 资产总计
短期借款 交易性金融负债 应付票据 应付账款 预收款项 应付职工薪酬 应交税费 应付利息 应付股利 其他应付款 一年内到期的非流动负债
其他流动负债 流动负债合计 长期借款 应付债券 长期应付款 专项应付款 预计负债 递延所得税负债 其他非流动负债 非流动负债合计 负债合计
实收资本（或股本） 资本公积 减：库存股 盈余公积 未分配利润 所有者权益（或股东权益）合计 负债和所有者权益（或股东权益）总计""".split()
BS = [(c, c) for c in BS]

IC = """一、营业收入 减：营业成本 营业税金及附加 销售费用 管理费用 财务费用 资产减值损失 加：公允价值变动收益 投资收益
其中：对联营企业和合营企业的投资收益 二、营业利润 加：营业外收入 减：营业外支出 其中：非流动资产处置损失 三、利润总额
减：所得税费用 四、净利润 基本每股收益 稀释每股收益""".split()
IC = [(c, c) for c in IC] + [("gjia", "固定成本加项"), ("gjian", "固定成本减项"), ("bjia", "变动成本加项"),
                             ("bjian", "变动成本减项")]

CF = """销售商品、提供劳务收到的现金 收到的税费返还 收到的其他与经营活动有关的现金 经营活动现金流入小计 购买商品、接受劳务支付的现金
支付给职工以及为职工支付的现金 支付的各项税费 支付其他与经营活动有关的现金 经营活动现金流出小计 经营活动产生的现金流量净额
收回投资收到的现金 取得投资收益收到的现金 处置固定资产、无形资产和其他长期资产收回的现金净额 处置子公司及其他营业单位收到的现金净额
收到其他与投资活动有关的现金 投资活动现金流入小计 购建固定资产、无形资产和其他长期资产支付的现金 投资支付的现金
取得子公司及其他营业单位支付的现金净额 支付其他与投资活动有关的现金 投资活动现金流出小计 投资活动产生的现金流量净额 吸收投资收到的现金
取得借款收到的现金 收到其他与筹资活动有关的现金 筹资活动现金流入小计 偿还债务支付的现金 分配股利、利润或偿付利息支付的现金
支付其他与筹资活动有关的现金 筹资活动现金流出小计 筹资活动产生的现金流量净额 汇率变动对现金及现金等价物的影响 现金及现金等价物净增加额
加：期初现金及现金等价物余额 期末现金及现金等价物余额""".split()
CF = [(c, c) for c in CF]

RZ = [("qcxj", "期初现金"), ("xjxssr", "现金销售收入"), ("xjsrxj", "现金收入小计"), ("fxcb", "付现成本"),
      ("fxgxfy", "付现各项费用"), ("fxcqtze", "付现长期股权投资额"), ("fxgdzctze", "付现固定资产投资额"),
      ("xjzcxj", "现金支出小计"), ("xjdyhbz", "现金多余或（不足）"), ("rze", "融资额"), ("zdxjcyl", "最低现金持有量")]

assert (len(BS), len(IC), len(CF), len(RZ)) == (60, 23, 35, 11)

KEYS = {
    "资产负债表": [("corp_id", "INTEGER"), ("zcfz_year", "TEXT"), ("zcfz_month", "TEXT"), ("zcfz_date", "TEXT"),
              ("period", "TEXT"), ("ysorsj", "TEXT")],
    "利润表": [("corp_id", "INTEGER"), ("sy_year", "TEXT"), ("sy_month", "TEXT"), ("period", "TEXT"),
            ("ysorsj", "TEXT")],
    "现金流量表": [("corp_id", "INTEGER"), ("xjll_year", "TEXT"), ("xjll_month", "TEXT"), ("period", "TEXT"),
              ("ysorsj", "TEXT")],
}
STATEMENTS = [("资产负债表", "BS", BS), ("利润表", "IC", IC), ("现金流量表", "CF", CF)]

INDUSTRIES = ["采矿冶金业", "房地产业", "纺织与服装", "建筑业", "交通运输", "旅游饭店", "能源及水的生产及供应业", "农林牧渔业",
              "软件电子信息业", "商业", "生物制药", "石油化工", "食品轻工酿酒", "文化、体育、娱乐业", "制造业", "其它行业"]

# tradeindex indicator columns in table order; True = number column, False = text column holding "无".
TRADE_TEXT_1 = "主营业务利润 其它业务利润 营业利润 营业外利润 利润总额 净利润".split()
TRADE_NUM_1 = """营业净利率 营业利润率 主营业务利润率 营业毛利率 总资产净利率 无形资产净利率 固定资产净利率 长期股权投资净利率 非流动资产净利率
流动资产净利率 存货净利率 应收账款净利率 短期投资净利率 资产负债率 流动比率 速动比率 现金比率 利息保障系数 总资产周转率 总资产周转天数
无形资产周转率 无形资产周转天数 固定资产周转率 固定资产周转天数 长期股权投资周转率 长期股权投资周转天数 非流动资产周转率 非流动资产周转天数
流动资产周转率 流动资产周转天数 存货周转率 存货周转天数 应收账款周转率 应收账款周转天数 应付账款周转率 应付账款周转天数 现金周转天数
流动资产占总资产比例 非流动资产占总资产比例 货币资金占流动资产比例 应收账款占流动资产比例 存货占流动资产比例 固定资产占总资产比例
长期股权投资占总资产比例 无形资产占总资产比例 产权比例 流动负债占总负债比例 短期银行借款占流动负债比例 应付账款占流动负债比例
应付票据占流动负债比例 预收账款占流动负债比例 应付工资及福利费用占流动负债比例 应交税金占流动负债比例 长期借款占长期负债比例
应付债券占长期负债比例 实收资本占所有者权益比例 资本公积占所有者权益比例 未分配利润占所有者权益比例""".split()
TRADE_TEXT_2 = """营业收入 其他业务利润 营业外收入 投资收益 成本费用 营业成本 营业外支出 营业费用 管理费用 财务费用 净现金流量
经营活动现金净流量 经营活动现金流入 经营活动现金流出 投资活动现金净流量 投资活动现金流入 投资活动现金流出 筹资活动现金净流量
筹资活动现金流入 筹资活动现金流出""".split()
TRADE_NUM_2 = """总现金流入流出比 经营活动现金流入流出比 投资活动现金流入流出比 筹资活动现金流入流出比 现金流动负债保障系数 现金长期负债保障系数
现金总负债保障系数 现金短期借款保障系数 现金工资福利保障系数 现金应付账款保障系数 现金应付票据保障系数 现金利息保障系数""".split()
TRADE_TEXT_3 = ["盈亏平衡点营业收入"]
TRADE_NUM_3 = "经营安全系数 经营杠杆系数 财务杠杆系数 市场规模增长率 总资产规模增长率 资本规模增长率 成本费用规模增长率".split()
TRADE = ([(c, False) for c in TRADE_TEXT_1] + [(c, True) for c in TRADE_NUM_1] + [(c, False) for c in TRADE_TEXT_2]
         + [(c, True) for c in TRADE_NUM_2] + [(c, False) for c in TRADE_TEXT_3] + [(c, True) for c in TRADE_NUM_3])
assert [len(x) for x in (TRADE_TEXT_1, TRADE_NUM_1, TRADE_TEXT_2, TRADE_NUM_2, TRADE_TEXT_3, TRADE_NUM_3)] == \
    [6, 58, 20, 12, 1, 7]

# basicindex: name, topic, position within the topic. The position is the indicator's number in its topic's fixed
# list where it is one of them; the four that no topic report lists follow the topic's fixed indicators.
BASIC_INDEX = [
    ("营业净利率", "获利分析", 1), ("总资产净利率", "获利分析", 5), ("总资产周转率", "营运分析", 1),
    ("流动资产周转率", "营运分析", 11), ("存货周转率", "营运分析", 13), ("应收账款周转率", "营运分析", 15),
    ("非流动资产占总资产比例", "资产结构分析", 2), ("存货占流动资产比例", "资产结构分析", 5), ("产权比例", "资本结构分析", 1),
    ("现金流动负债保障系数", "现金流量分析", 15), ("现金利息保障系数", "现金流量分析", 22), ("权益报酬率", "获利分析", 14),
    ("净收益营运指数", "获利分析", 15), ("权益乘数", "资本结构分析", 14), ("负债净利率", "获利分析", 16),
]

# The two user-defined tables that ship with the database. The variance texts read items 1 to 3 of the first
# (output, consumption per unit, price) and items 1, 2 and 4 of the second (volume, unit price, unit cost).
MATERIAL_TABLE = "产品主要原材料成本差异分析"
MATERIAL_ITEMS = ["产品产量", "单位产品材料耗用量", "材料单价", "材料耗用总量", "原材料成本", "单位产品材料成本"]
SALES_TABLE = "销售收入及销售毛利差异分析"
SALES_ITEMS = ["销售数量", "销售单价", "销售收入", "单位销售成本", "销售成本", "销售毛利", "单位销售毛利"]
USER_KEYS = ["corp_id", "year", "month", "day", "period", "ysorsj"]


def q(name):
    return '"' + name.replace('"', '""') + '"'


def s(text):
    return "'" + text.replace("'", "''") + "'"


# ---------------------------------------------------------------- schema.sql

def schema():
    out = ["-- Tables of a new database. Amounts of the statements and of rze are INTEGER ten-thousandths of the",
           "-- currency unit. No unique index on a statement row key: the analyses must see duplicated rows.", ""]

    def table(name, cols):
        out.append("CREATE TABLE %s (" % q(name))
        out.append(",\n".join("    %s %s" % (q(c), t) for c, t in cols))
        out.append(");")
        out.append("")

    table("corporation", [("corp_id", "INTEGER NOT NULL"), ("corp_name", "TEXT"), ("corp_trade", "TEXT")])
    table("user", [("user_id", "INTEGER NOT NULL"), ("user_name", "TEXT"), ("user_password", "TEXT")])
    table("industry", [("industry_id", "INTEGER NOT NULL"), ("industry_name", "TEXT")])
    table("tradeindex", [("trade", "TEXT"), ("isdefault", "INTEGER")]
          + [(c, "REAL" if num else "TEXT") for c, num in TRADE])
    table("selfdefindex", [("index_name", "TEXT"), ("index_type", "TEXT"), ("nume_table_type", "TEXT"),
                           ("nume_acct", "TEXT"), ("nume_chn_acct", "TEXT"), ("deno_table_type", "TEXT"),
                           ("deno_acct", "TEXT"), ("deno_chn_acct", "TEXT"), ("isselfdef", "INTEGER")])
    for name, _, accounts in STATEMENTS:
        table(name, KEYS[name] + [(col, "INTEGER DEFAULT 0") for col, _ in accounts])
    table("rze", [("corp_id", "INTEGER")] + [(col, "INTEGER DEFAULT 0") for col, _ in RZ])
    table("memory", [("corp_id", "INTEGER"), ("dbacc", "TEXT"), ("exacc", "TEXT")])
    table("fieldsattribute", [("field_id", "INTEGER NOT NULL"), ("id_in_table", "INTEGER"),
                              ("field_name_abbr", "TEXT"), ("field_name_cn", "TEXT"), ("statement_name", "TEXT"),
                              ("field_tmp_value", "TEXT"), ("field_tmp_value1", "TEXT"), ("field_tmp_value2", "TEXT"),
                              ("field_tmp_value3", "TEXT"), ("field_tmp_value4", "TEXT")])
    table("basicindex", [("index_id", "INTEGER NOT NULL"), ("index_name_cn", "TEXT"), ("index_type", "TEXT"),
                         ("isabsval", "INTEGER"), ("id_in_type", "INTEGER")])
    for name, items in ((MATERIAL_TABLE, MATERIAL_ITEMS), (SALES_TABLE, SALES_ITEMS)):
        table(name, [(c, "TEXT") for c in USER_KEYS + items])

    # Lookup indexes (not unique) for the queries by unit and date.
    for name, _, _ in STATEMENTS:
        cols = [c for c, _ in KEYS[name]][:3]
        out.append("CREATE INDEX %s ON %s (%s);" % (q("ix_" + name + "_key"), q(name), ", ".join(q(c) for c in cols)))
    out.append("CREATE INDEX %s ON %s (%s, %s);" % (q("ix_memory_corp"), q("memory"), q("corp_id"), q("dbacc")))
    out.append("CREATE INDEX %s ON %s (%s);" % (q("ix_fieldsattribute_statement"), q("fieldsattribute"),
                                                q("statement_name")))
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- builtin.sql

def builtin():
    out = ["-- Rows every new database starts with.", ""]
    out.append("INSERT INTO %s VALUES (1, %s, %s);" % (q("corporation"), s("演示公司"), s("制造业")))
    out.append("-- The program sets the administrator's password hash right after creating the database.")
    out.append("INSERT INTO %s VALUES (1, %s, %s);" % (q("user"), s("admin"), s("")))
    out.append("")
    for i, name in enumerate(INDUSTRIES, 1):
        out.append("INSERT INTO %s VALUES (%d, %s);" % (q("industry"), i, s(name)))
    out.append("")
    out.append("-- Standards of the built-in industries: the row in force (isdefault 0) and the default row (1).")
    values = ", ".join("0" if num else s("无") for _, num in TRADE)
    for name in INDUSTRIES:
        for isdefault in (0, 1):
            out.append("INSERT INTO %s VALUES (%s, %d, %s);" % (q("tradeindex"), s(name), isdefault, values))
    out.append("")
    out.append("-- Item dictionary: the statements, the financing table, then the two built-in user-defined tables.")
    field_id = 0
    for code, accounts in (("BS", BS), ("IC", IC), ("CF", CF), ("RZ", RZ),
                           (MATERIAL_TABLE, [(c, c) for c in MATERIAL_ITEMS]),
                           (SALES_TABLE, [(c, c) for c in SALES_ITEMS])):
        for pos, (col, caption) in enumerate(accounts, 1):
            field_id += 1
            out.append("INSERT INTO %s (%s, %s, %s, %s, %s) VALUES (%d, %d, %s, %s, %s);" % (
                q("fieldsattribute"), q("field_id"), q("id_in_table"), q("field_name_abbr"), q("field_name_cn"),
                q("statement_name"), field_id, pos, s(col), s(caption), s(code)))
    out.append("")
    out.append("-- Index attributes read by the index calculator.")
    for i, (name, topic, pos) in enumerate(BASIC_INDEX, 1):
        out.append("INSERT INTO %s VALUES (%d, %s, %s, 0, %d);" % (q("basicindex"), i, s(name), s(topic), pos))
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- demonstration figures (in cents)

rng = random.Random(20131231)


def c(yuan, spread=0.004):
    """An amount in cents near the given yuan, with irregular digits so that the figures look like booked ones."""
    return int(round(yuan * (1 + rng.uniform(-spread, spread)) * 100)) + rng.randint(0, 99)


YEARS = [2011, 2012, 2013]
SHARES = 120_000_000


def income(revenue, cogs_rate, sell_rate, admin_rate, fin, impair, fair, invest, non_in, non_out):
    v = {}
    v["一、营业收入"] = c(revenue, 0)
    v["减：营业成本"] = c(revenue * cogs_rate)
    v["营业税金及附加"] = c(revenue * 0.0061)
    v["销售费用"] = c(revenue * sell_rate)
    v["管理费用"] = c(revenue * admin_rate)
    v["财务费用"] = c(fin)
    v["资产减值损失"] = c(impair)
    v["加：公允价值变动收益"] = c(fair)
    v["投资收益"] = c(invest)
    v["其中：对联营企业和合营企业的投资收益"] = int(v["投资收益"] * 0.68)
    v["二、营业利润"] = (v["一、营业收入"] - v["减：营业成本"] - v["营业税金及附加"] - v["销售费用"] - v["管理费用"]
                   - v["财务费用"] - v["资产减值损失"] + v["加：公允价值变动收益"] + v["投资收益"])
    v["加：营业外收入"] = c(non_in)
    v["减：营业外支出"] = c(non_out)
    v["其中：非流动资产处置损失"] = int(v["减：营业外支出"] * 0.41)
    v["三、利润总额"] = v["二、营业利润"] + v["加：营业外收入"] - v["减：营业外支出"]
    # Income of associates is taxed at the associate, so the tax runs a little below 25 %.
    v["减：所得税费用"] = int(round((v["三、利润总额"] - v["其中：对联营企业和合营企业的投资收益"]) * 0.25))
    v["四、净利润"] = v["三、利润总额"] - v["减：所得税费用"]
    # Earnings per share in ten-thousandths of a yuan (four decimals), stored below without the cents scaling.
    v["基本每股收益"] = round(v["四、净利润"] / 100 / SHARES, 4)
    v["稀释每股收益"] = round(v["四、净利润"] / 100 / (SHARES * 1.025), 4)
    # Cost split for break-even and leverage: fixed overhead within the cost of sales moves from variable to fixed
    # cost, the volume-driven part of the selling expenses from fixed to variable cost.
    v["gjia"] = v["bjian"] = int(v["减：营业成本"] * 0.142)
    v["gjian"] = v["bjia"] = int(v["销售费用"] * 0.43)
    return v


ACTUAL = {
    2011: income(612_480_000, 0.7635, 0.0462, 0.0608, 8_620_000, 1_350_000, 320_000, 2_850_000, 1_920_000, 980_000),
    2012: income(684_930_000, 0.7518, 0.0481, 0.0593, 9_410_000, 2_080_000, -180_000, 3_340_000, 2_360_000, 1_270_000),
    2013: income(731_260_000, 0.7456, 0.0472, 0.0584, 8_070_000, 1_620_000, 410_000, 3_960_000, 1_740_000, 860_000),
}
BUDGET_2013 = income(768_000_000, 0.7400, 0.0455, 0.0560, 7_800_000, 1_200_000, 300_000, 3_600_000, 1_500_000,
                     800_000)

# Balance-sheet lines other than totals, cash (the balancing figure) and retained earnings (rolled forward).
BS_LINES = {
    "交易性金融资产": (5_200_000, 3_800_000, 6_100_000),
    "应收票据": (12_300_000, 14_800_000, 13_600_000),
    "应收账款": (84_600_000, 101_300_000, 115_600_000),
    "预付款项": (9_800_000, 11_200_000, 10_400_000),
    "应收利息": (310_000, 280_000, 350_000),
    "应收股利": (520_000, 640_000, 0),
    "其他应收款": (4_100_000, 3_600_000, 4_700_000),
    "存货": (96_400_000, 112_200_000, 119_800_000),
    "一年内到期的非流动资产": (2_000_000, 1_500_000, 2_500_000),
    "其他流动资产": (1_450_000, 1_620_000, 1_380_000),
    "可供出售金融资产": (8_200_000, 8_900_000, 9_600_000),
    "持有至到期投资": (5_000_000, 5_000_000, 3_000_000),
    "长期应收款": (3_100_000, 2_600_000, 2_100_000),
    "长期股权投资": (28_600_000, 31_400_000, 38_800_000),
    "投资性房地产": (9_700_000, 9_300_000, 8_900_000),
    "固定资产": (132_500_000, 150_800_000, 163_500_000),
    "在建工程": (18_400_000, 28_700_000, 21_600_000),
    "工程物资": (1_900_000, 2_300_000, 1_100_000),
    "固定资产清理": (180_000, 0, 260_000),
    "生产性生物资产": (0, 0, 0),
    "油气资产": (0, 0, 0),
    "无形资产": (31_200_000, 30_100_000, 33_400_000),
    "开发支出": (2_600_000, 3_400_000, 2_900_000),
    "商誉": (4_000_000, 4_000_000, 4_000_000),
    "长期待摊费用": (2_300_000, 1_900_000, 1_600_000),
    "递延所得税资产": (1_750_000, 2_180_000, 2_050_000),
    "其他非流动资产": (900_000, 1_100_000, 800_000),
    "短期借款": (46_000_000, 52_000_000, 41_000_000),
    "交易性金融负债": (0, 0, 0),
    "应付票据": (21_500_000, 26_800_000, 24_300_000),
    "应付账款": (67_300_000, 71_600_000, 74_900_000),
    "预收款项": (12_700_000, 15_900_000, 18_200_000),
    "应付职工薪酬": (8_300_000, 9_100_000, 10_200_000),
    "应交税费": (5_600_000, 6_900_000, 7_400_000),
    "应付利息": (850_000, 920_000, 760_000),
    "应付股利": (1_600_000, 1_800_000, 2_400_000),
    "其他应付款": (9_400_000, 7_800_000, 6_400_000),
    "一年内到期的非流动负债": (8_000_000, 10_000_000, 12_000_000),
    "其他流动负债": (450_000, 520_000, 480_000),
    "长期借款": (42_000_000, 48_000_000, 40_000_000),
    "应付债券": (20_000_000, 20_000_000, 20_000_000),
    "长期应付款": (3_800_000, 3_200_000, 2_700_000),
    "专项应付款": (1_000_000, 1_000_000, 600_000),
    "预计负债": (1_400_000, 1_650_000, 1_500_000),
    "递延所得税负债": (1_150_000, 1_080_000, 1_260_000),
    "其他非流动负债": (760_000, 820_000, 700_000),
    "实收资本（或股本）": (SHARES, SHARES, SHARES),
    "资本公积": (38_000_000, 38_000_000, 41_500_000),
    "减：库存股": (0, 0, 1_800_000),
}
DIVIDENDS = {2011: 9_600_000_00, 2012: 12_000_000_00, 2013: 14_400_000_00}  # cents, declared in the year
SURPLUS_2010 = 21_640_000_00
RETAINED_2010 = 48_350_000_00
CASH_2010 = 41_870_000_00
# Capital contributed in 2013 (share premium) was received in cash.
CAPITAL_IN = {2011: 0, 2012: 0, 2013: 3_500_000_00}


def balance_sheets():
    sheets = {}
    surplus, retained = SURPLUS_2010, RETAINED_2010
    for k, y in enumerate(YEARS):
        v = {}
        for line, vals in BS_LINES.items():
            v[line] = c(vals[k]) if vals[k] else 0
        v["实收资本（或股本）"] = SHARES * 100
        v["资本公积"] = BS_LINES["资本公积"][k] * 100
        v["减：库存股"] = BS_LINES["减：库存股"][k] * 100
        ni = ACTUAL[y]["四、净利润"]
        surplus += ni // 10
        retained += ni - ni // 10 - DIVIDENDS[y]
        v["盈余公积"], v["未分配利润"] = surplus, retained
        v["所有者权益（或股东权益）合计"] = (v["实收资本（或股本）"] + v["资本公积"] - v["减：库存股"] + v["盈余公积"]
                                + v["未分配利润"])
        names = [n for n, _ in BS]
        v["流动负债合计"] = sum(v[n] for n in names[31:43])
        v["非流动负债合计"] = sum(v[n] for n in names[44:51])
        v["负债合计"] = v["流动负债合计"] + v["非流动负债合计"]
        v["负债和所有者权益（或股东权益）总计"] = v["负债合计"] + v["所有者权益（或股东权益）合计"]
        v["非流动资产合计"] = sum(v[n] for n in names[12:29])
        non_cash_current = sum(v[n] for n in names[1:11])
        v["货币资金"] = v["负债和所有者权益（或股东权益）总计"] - v["非流动资产合计"] - non_cash_current
        v["流动资产合计"] = v["货币资金"] + non_cash_current
        v["资产总计"] = v["流动资产合计"] + v["非流动资产合计"]
        sheets[y] = v
    return sheets


def cash_flows(sheets):
    flows = {}
    prev_cash = CASH_2010
    prev = None
    for k, y in enumerate(YEARS):
        ic, bs = ACTUAL[y], sheets[y]
        v = {}
        v["销售商品、提供劳务收到的现金"] = int(ic["一、营业收入"] * 1.1237)
        v["收到的税费返还"] = c(1_180_000 + 240_000 * k)
        v["收到的其他与经营活动有关的现金"] = c(2_900_000 - 350_000 * k)
        v["经营活动现金流入小计"] = sum(v[n] for n, _ in CF[0:3])
        v["购买商品、接受劳务支付的现金"] = int(ic["减：营业成本"] * 1.0815)
        v["支付给职工以及为职工支付的现金"] = c(58_400_000 * (1.07 ** k))
        v["支付的各项税费"] = c(41_300_000 * (1.06 ** k))
        v["收回投资收到的现金"] = c((3_200_000, 4_100_000, 5_600_000)[k])
        v["取得投资收益收到的现金"] = c((2_300_000, 2_750_000, 3_050_000)[k])
        v["处置固定资产、无形资产和其他长期资产收回的现金净额"] = c((780_000, 1_260_000, 540_000)[k])
        v["处置子公司及其他营业单位收到的现金净额"] = (0, 0, c(2_400_000))[k]
        v["收到其他与投资活动有关的现金"] = c((310_000, 260_000, 420_000)[k])
        v["投资活动现金流入小计"] = sum(v[n] for n, _ in CF[10:15])
        v["购建固定资产、无形资产和其他长期资产支付的现金"] = c((27_600_000, 48_500_000, 41_300_000)[k])
        v["投资支付的现金"] = c((6_800_000, 9_200_000, 10_500_000)[k])
        v["取得子公司及其他营业单位支付的现金净额"] = (0, c(3_600_000), 0)[k]
        v["支付其他与投资活动有关的现金"] = c((190_000, 240_000, 160_000)[k])
        v["投资活动现金流出小计"] = sum(v[n] for n, _ in CF[16:20])
        v["投资活动产生的现金流量净额"] = v["投资活动现金流入小计"] - v["投资活动现金流出小计"]
        # Financing follows the balance sheet: new loans less the change of the debt are the repayments.
        debt = ["短期借款", "一年内到期的非流动负债", "长期借款", "应付债券"]
        debt_change = sum(bs[n] for n in debt) - (sum(prev[n] for n in debt) if prev else c(108_500_000))
        v["吸收投资收到的现金"] = CAPITAL_IN[y]
        v["取得借款收到的现金"] = c((86_000_000, 104_000_000, 78_000_000)[k])
        v["收到其他与筹资活动有关的现金"] = c(450_000) if k == 1 else 0
        v["筹资活动现金流入小计"] = sum(v[n] for n, _ in CF[22:25])
        v["偿还债务支付的现金"] = v["取得借款收到的现金"] - debt_change
        prev_div = prev["应付股利"] if prev else c(1_400_000)
        v["分配股利、利润或偿付利息支付的现金"] = (prev_div + DIVIDENDS[y] - bs["应付股利"]) + int(ic["财务费用"] * 1.06)
        v["支付其他与筹资活动有关的现金"] = c((420_000, 380_000, 0)[k]) + bs["减：库存股"]
        v["筹资活动现金流出小计"] = sum(v[n] for n, _ in CF[26:29])
        v["筹资活动产生的现金流量净额"] = v["筹资活动现金流入小计"] - v["筹资活动现金流出小计"]
        v["汇率变动对现金及现金等价物的影响"] = c((-126_000, 84_000, -213_000)[k])
        v["现金及现金等价物净增加额"] = bs["货币资金"] - prev_cash
        # The other operating payments balance the statement against the change of cash.
        operating_net = (v["现金及现金等价物净增加额"] - v["投资活动产生的现金流量净额"]
                         - v["筹资活动产生的现金流量净额"] - v["汇率变动对现金及现金等价物的影响"])
        v["经营活动产生的现金流量净额"] = operating_net
        v["经营活动现金流出小计"] = v["经营活动现金流入小计"] - operating_net
        v["支付其他与经营活动有关的现金"] = v["经营活动现金流出小计"] - sum(v[n] for n, _ in CF[4:7])
        v["加：期初现金及现金等价物余额"] = prev_cash
        v["期末现金及现金等价物余额"] = prev_cash + v["现金及现金等价物净增加额"]
        assert v["期末现金及现金等价物余额"] == bs["货币资金"]
        assert v["支付其他与经营活动有关的现金"] > 0, (y, v["支付其他与经营活动有关的现金"])
        assert v["偿还债务支付的现金"] > 0
        flows[y] = v
        prev_cash, prev = bs["货币资金"], bs
    return flows


def stored(col, value):
    # Per-share figures are already in yuan with four decimals; every other amount is in cents.
    if col in ("基本每股收益", "稀释每股收益"):
        return int(round(value * 10000))
    return value * 100


def statement_insert(table, keys, accounts, values):
    lines = ["INSERT INTO %s VALUES (" % q(table)]
    for k in keys:
        lines.append("    %s," % k)
    for i, (col, caption) in enumerate(accounts):
        sep = "," if i + 1 < len(accounts) else ""
        lines.append("    %d%s -- %s" % (stored(col, values[col]), sep, caption))
    lines.append(");")
    return lines


def material_rows():
    # Output, material per unit and price per kilogram of the main product.
    rows = []
    for y, kind, output, per_unit, price in ((2011, "实际数", 41_200, 86.40, 23.80), (2012, "实际数", 45_600, 84.90, 25.10),
                                             (2013, "实际数", 47_900, 83.20, 25.60), (2013, "预算数", 49_000, 82.50, 25.00)):
        used = round(output * per_unit, 2)
        rows.append((y, kind, [output, per_unit, price, used, round(used * price, 2), round(per_unit * price, 2)]))
    return rows


def sales_rows():
    rows = []
    for y, kind, volume, price, unit_cost in ((2011, "实际数", 40_800, 6_850.00, 5_190.00),
                                              (2012, "实际数", 45_100, 6_920.00, 5_160.00),
                                              (2013, "实际数", 47_300, 7_010.00, 5_205.00),
                                              (2013, "预算数", 48_500, 7_050.00, 5_150.00)):
        revenue, cost = round(volume * price, 2), round(volume * unit_cost, 2)
        rows.append((y, kind, [volume, price, revenue, unit_cost, cost, round(revenue - cost, 2),
                               round(price - unit_cost, 2)]))
    return rows


def num_text(x):
    text = ("%.2f" % x).rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def demo():
    sheets = balance_sheets()
    flows = cash_flows(sheets)
    out = ["-- Statements of the demonstration unit 1 (演示公司), amounts in ten-thousandths of a yuan.", ""]
    for y in YEARS:
        out += statement_insert("资产负债表", ["1", s(str(y)), s("12"), s("31"), s("年"), s("实际数")], BS, sheets[y])
        out.append("")
    for y in YEARS:
        out += statement_insert("利润表", ["1", s(str(y)), s("12"), s("年"), s("实际数")], IC, ACTUAL[y])
        out.append("")
    out += statement_insert("利润表", ["1", s("2013"), s("12"), s("年"), s("预算数")], IC, BUDGET_2013)
    out.append("")
    for y in YEARS:
        out += statement_insert("现金流量表", ["1", s(str(y)), s("12"), s("年"), s("实际数")], CF, flows[y])
        out.append("")
    for table, rows in ((MATERIAL_TABLE, material_rows()), (SALES_TABLE, sales_rows())):
        for y, kind, values in rows:
            keys = [s("1"), s(str(y)), s("12"), s("31"), s("年"), s(kind)]
            out.append("INSERT INTO %s VALUES (%s);" % (q(table), ", ".join(keys + [s(num_text(v)) for v in values])))
        out.append("")
    return "\n".join(out).rstrip("\n") + "\n", sheets, flows


def summary(sheets, flows):
    for y in YEARS:
        bs, ic, cf = sheets[y], ACTUAL[y], flows[y]
        print(y, "assets %.0f  cash %.0f  equity %.0f  revenue %.0f  net %.0f  op-cf %.0f  other-op-pay %.0f"
              % (bs["资产总计"] / 100, bs["货币资金"] / 100, bs["所有者权益（或股东权益）合计"] / 100,
                 ic["一、营业收入"] / 100, ic["四、净利润"] / 100, cf["经营活动产生的现金流量净额"] / 100,
                 cf["支付其他与经营活动有关的现金"] / 100))


def main():
    demo_sql, sheets, flows = demo()
    for name, text in (("schema.sql", schema()), ("builtin.sql", builtin()), ("demo.sql", demo_sql)):
        with open(os.path.join(ROOT, "db", name), "w", encoding="utf-8") as f:
            f.write(text)
    summary(sheets, flows)


if __name__ == "__main__":
    main()
