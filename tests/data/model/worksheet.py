#!/usr/bin/env python3
"""Worked arithmetic behind the expected values of the whole runs (tests/model/test_whole_runs.cpp).

Run it: every step prints its formula, its value with the numbers of the run's simulation file put
in, and, where the test checks it, the test's expected value. A value the model stores is rounded
to a 32-bit float (f32) as the model stores it; the arithmetic between stores is in double. The
script exits with status 1 when a worked value differs from the test's by more than the test's
tolerance (relative 1e-5).
"""

import math
import struct
import sys

failures = []


def f32(x):
    """The nearest 32-bit float, as the model stores a result."""
    return struct.unpack("f", struct.pack("f", x))[0]


def step(name, formula, value, expected=None):
    line = f"{name:28} = {formula}\n{'':28} = {value!r}"
    if expected is not None:
        ok = abs(value - expected) <= 1e-5 * abs(expected) + 1e-9
        line += f"   (test expects {expected!r}{'' if ok else '  <-- DIFFERS'})"
        if not ok:
            failures.append(f"{RUN}: {name}")
    print(line)
    return value


def section(title):
    print(f"\n--- {RUN}: {title} ---")


RUN = ""


def feed(name, amount, eq_class, passage, ndf, cp, ndfip, adfip, ee, ash, paf, ndfd, prta, prtb, kd, rupd):
    """One feed of a file: the composition the model reads, each a 32-bit float of the file's text."""
    return dict(name=name, Amount=f32(amount), cls=eq_class, passage=passage, NDF=f32(ndf), CP=f32(cp),
                NDFIP=f32(ndfip), ADFIP=f32(adfip), Fat=f32(ee), Ash=f32(ash), PAF=f32(paf), NDFDigest=f32(ndfd),
                PrtA=f32(prta), PrtB=f32(prtb), Kd=f32(kd), RUPDigest=f32(rupd))


def ALFALFA_HAY(amount):
    return feed("Alfalfa Hay", amount, "Forage", "Dry", 42, 19, 2.5, 1.6, 2.4, 9.5, 1, 0.45, 30, 55, 10, 70)


def CORN_SILAGE(amount):
    return feed("Corn Silage", amount, "Forage", "Wet", 45, 8.8, 1.3, 0.9, 3.2, 4.3, 0.94, 0.55, 50, 35, 4, 70)


def GROUND_CORN(amount):
    return feed("Ground Corn", amount, "Concentrate", "Concentrate", 9.5, 9.4, 1, 0.3, 4.2, 1.5, 1, 0.6, 25, 70, 4.9,
                90)


def SOYBEAN_MEAL(amount):
    return feed("Soybean Meal", amount, "Concentrate", "Concentrate", 10, 49.9, 1.2, 0.8, 1.6, 7.2, 1, 0.8, 15, 83,
                7.5, 93)


def feed_energy(feeds, total_dmi, intake_weight, weight_text, me_from_de, expect):
    """TDN and DE of each feed, the intake discount, the energy at production intake and the supply."""
    section("Feed energy at maintenance intake (TDN, DE), from each feed's composition")
    nfc_digest = f32(0.98)
    for i, f in enumerate(feeds, 1):
        n = f"feed {i} "
        td_nfc = f32((100 - f["NDF"] - f["CP"] - f["Fat"] - f["Ash"] + f["NDFIP"]) * nfc_digest * f["PAF"])
        step(n + "tdNFC", f"(100 - NDF - CP - EE - ash + NDFIP) x 0.98 x PAF  [{f['name']}]", td_nfc)
        if f["cls"] == "Forage":
            td_cp = step(n + "tdCP", "CP x e^(-1.2 x ADFIP / CP)  (forage)",
                         f32(f["CP"] * math.exp(-1.2 * f["ADFIP"] / f["CP"])))
        else:
            td_cp = step(n + "tdCP", "(1 - 0.4 x ADFIP / CP) x CP  (concentrate)",
                         f32((1 - 0.4 * f["ADFIP"] / f["CP"]) * f["CP"]))
        td_fa = step(n + "tdFA", "2.25 x (EE - 1)", f32(2.25 * (f["Fat"] - 1)))
        td_ndf = step(n + "tdNDF", "NDF digestibility x NDF", f32(f["NDFDigest"] * f["NDF"]))
        f["TDN"] = step(n + "TDN", "tdNFC + tdCP + tdFA + tdNDF - 7", f32(td_nfc + td_cp + td_fa + td_ndf - 7),
                        expect.get(n + "TDN"))
        f["DE"] = step(n + "DE", "0.042 x (tdNFC + tdNDF) + 0.056 x tdCP + 0.094 x tdFA / 2.25 - 0.3",
                       f32(0.042 * (td_nfc + td_ndf) + 0.056 * td_cp + 0.094 * td_fa / 2.25 - 0.3),
                       expect.get(n + "DE"))

    section("Intake discount")
    tdn_kg = ee_kg = fa = 0.0
    for f in feeds:
        tdn_kg = f32(tdn_kg + f["TDN"] / 100 * f["Amount"])
        ee_kg = f32(ee_kg + f["Fat"] / 100 * f["Amount"])
        fa = f32(fa + (f["Fat"] - 1) * f["Amount"])
    step("TDN eaten (kg/day)", "sum of TDN / 100 x amount", tdn_kg)
    intake_level = step("IntakeLevel", f"TDN eaten / (0.035 x {weight_text}^0.75)",
                        f32(tdn_kg / (0.035 * intake_weight ** 0.75)))
    tdn_pct = step("diet TDN (%)", "TDN eaten / intake x 100", f32(tdn_kg / total_dmi * 100))
    ee_pct = step("diet EE (%)", "EE eaten / intake x 100", f32(ee_kg / total_dmi * 100))
    if ee_kg / total_dmi > 0.03:
        fa_pct = step("fatty acids (% of intake)", "sum of (EE - 1) x amount / intake", f32(fa / total_dmi))
        tdn_pct = step("diet TDN, fat-corrected", "(TDN - 2.25 x (EE - 3) x FA / EE) / ((100 - (EE - 3)) / 100)",
                       f32((tdn_pct - 2.25 * (ee_pct - 3) * fa_pct / ee_pct) / ((100 - (ee_pct - 3)) / 100)))
    discount = step("discount D (TDN units)", "(0.18 x TDN - 10.3) x (IntakeLevel - 1)",
                    max(0.0, f32((0.18 * tdn_pct - 10.3) * (intake_level - 1))))
    factor = step("DiscountFactor", "(TDN - D) / TDN (the diet stays at 60 % or above)",
                  f32((tdn_pct - discount) / tdn_pct), expect.get("DiscountFactor"))

    section("Energy at production intake and the ration's supply")
    sums = dict(ME=0.0, NEl=0.0, NEm=0.0, NEg=0.0)
    for i, f in enumerate(feeds, 1):
        n = f"feed {i} "
        dep = step(n + "DEp", "DiscountFactor x DE", f32(factor * f["DE"]))
        fat_term = f["Fat"] >= 3
        if me_from_de:
            mep = step(n + "MEp", f"0.82 x DE ({me_from_de})", f32(0.82 * f["DE"]), expect.get(n + "MEp"))
        elif fat_term:
            mep = step(n + "MEp", "1.01 x DEp - 0.45 + 0.0046 x (EE - 3)",
                       f32(1.01 * dep - 0.45 + 0.0046 * (f["Fat"] - 3)), expect.get(n + "MEp"))
        else:
            mep = step(n + "MEp", "1.01 x DEp - 0.45", f32(1.01 * dep - 0.45), expect.get(n + "MEp"))
        if fat_term:
            nelp = step(n + "NElp", "0.703 x MEp - 0.19 + (0.097 x MEp + 0.19) / 97 x (EE - 3)",
                        f32(0.703 * mep - 0.19 + (0.097 * mep + 0.19) / 97 * (f["Fat"] - 3)))
        else:
            nelp = step(n + "NElp", "0.703 x MEp - 0.19", f32(0.703 * mep - 0.19))
        me = step(n + "ME1x", "0.82 x DE", f32(0.82 * f["DE"]))
        neg = step(n + "NEg", "1.42 ME - 0.174 ME^2 + 0.0122 ME^3 - 1.65",
                   max(0.0, f32(1.42 * me - 0.174 * me ** 2 + 0.0122 * me ** 3 - 1.65)))
        nem = step(n + "NEm", "1.37 ME - 0.138 ME^2 + 0.0105 ME^3 - 1.12",
                   f32(1.37 * me - 0.138 * me ** 2 + 0.0105 * me ** 3 - 1.12))
        f["TDNp"] = f32(factor * f["TDN"])
        for key, value in (("ME", mep), ("NEl", nelp), ("NEg", neg), ("NEm", nem)):
            sums[key] = f32(sums[key] + f["Amount"] * value)
    for key in ("ME", "NEl", "NEm", "NEg"):
        step(f"{key}Supply", f"sum of amount x {key}{'p' if key in ('ME', 'NEl') else ''}", sums[key],
             expect.get(f"{key}Supply"))
    return sums


def protein_supply(feeds, body_weight, total_dmi, expect):
    """Degradable and undegradable protein, microbial protein and the endogenous protein."""
    section("Protein supply")
    intake_pct_bw = step("intake (% of BW)", "intake / BW x 100", f32(total_dmi / body_weight * 100))
    concentrate = 0.0
    for f in feeds:
        if f["passage"] == "Concentrate":
            concentrate = f32(concentrate + f["Amount"])
    conc_pct = step("concentrate (% of intake)", "concentrate DM / intake x 100", f32(concentrate / total_dmi * 100))
    p = dict(CP=0.0, RUP=0.0, DigRUP=0.0, RDP=0.0, TDNDisc=0.0)
    for i, f in enumerate(feeds, 1):
        n = f"feed {i} "
        if f["passage"] == "Concentrate":
            kp = step(n + "Kp", "2.904 + 1.375 x intake% - 0.02 x concentrate%",
                      f32(2.904 + 1.375 * intake_pct_bw - 0.02 * conc_pct))
        elif f["passage"] == "Dry":
            kp = step(n + "Kp", "3.362 + 0.479 x intake% - 0.017 x NDF + 0.007 x concentrate%",
                      f32(3.362 + 0.479 * intake_pct_bw - 0.017 * f["NDF"] + 0.007 * conc_pct))
        else:
            kp = step(n + "Kp", "3.054 + 0.614 x intake%", f32(3.054 + 0.614 * intake_pct_bw))
        a, cp = f["Amount"], f["CP"]
        cp_g = f32(cp / 100 * a * 1000)
        rdp = step(n + "RDP (kg/day)", "CP/100 x PrtB/100 x amount x Kd / (Kp + Kd) + CP/100 x PrtA/100 x amount",
                   f32(cp / 100 * f["PrtB"] / 100 * a * f["Kd"] / (kp + f["Kd"]) + cp / 100 * f["PrtA"] / 100 * a))
        rup = step(n + "RUP (kg/day)", "(CP g - 1000 x RDP) / 1000", f32((cp_g - 1000 * rdp) / 1000))
        p["CP"] = f32(p["CP"] + cp_g)
        p["RUP"] = f32(p["RUP"] + rup)
        p["DigRUP"] = f32(p["DigRUP"] + f["RUPDigest"] / 100 * rup)
        p["RDP"] = f32(p["RDP"] + rdp)
        p["TDNDisc"] = f32(p["TDNDisc"] + f32(f["TDNp"] / 100 * a * 1000))
    step("CPSupply", "sum of CP / 100 x amount x 1000", p["CP"], expect.get("CPSupply"))
    step("RUPSupply", "sum of RUP", p["RUP"], expect.get("RUPSupply"))
    step("DigRUPSupply", "sum of RUP digestibility / 100 x RUP", p["DigRUP"])
    step("RDPSupply", "sum of RDP", p["RDP"])
    step("TotalTDNDisc (g/day)", "sum of TDNp / 100 x amount x 1000", p["TDNDisc"])
    energy_limited = step("MCP limited by energy", "0.13 x TotalTDNDisc", f32(0.13 * p["TDNDisc"]))
    rdp_limited = step("MCP limited by RDP", "0.85 x 1000 x RDPSupply", f32(0.85 * 1000 * p["RDP"]))
    mcp = step("MCP", "the smaller of the two", min(energy_limited, rdp_limited), expect.get("MCP"))
    p["MPBact"] = step("MPBact", "0.64 x MCP", f32(0.64 * mcp), expect.get("MPBact"))
    p["MPEndogenous"] = step("MPEndogenous", "0.4 x 11.8 x intake", f32(0.4 * f32(11.8 * total_dmi)))
    p["MPEndogenousReq"] = step("MPEndogenousReq", "MPEndogenous / 0.67", f32(p["MPEndogenous"] / 0.67))
    p["MPSupply"] = step("MP supply", "1000 x DigRUPSupply + MPBact + MPEndogenous",
                         1000.0 * p["DigRUP"] + p["MPBact"] + p["MPEndogenous"])
    return p


def pregnancy(days, calf_birth_weight, expect):
    section(f"Pregnancy, day {days}")
    ratio = step("R", "calf birth weight / 45", f32(calf_birth_weight / 45))
    preg = dict(R=ratio)
    preg["ConceptusWeight"] = step("ConceptusWeight", f"(18 + 0.665 x ({days} - 190)) x R",
                                   f32((18 + 0.665 * (days - 190)) * ratio), expect.get("ConceptusWeight"))
    preg["MEPreg"] = step("MEPreg", f"R x (0.00318 x {days} - 0.0352) / 0.14",
                          f32(ratio * (0.00318 * days - 0.0352) / 0.14), expect.get("MEPreg"))
    preg["MPPreg"] = step("MPPreg", f"(0.69 x {days} - 69.2) x R / 0.33", f32((0.69 * days - 69.2) * ratio / 0.33),
                          expect.get("MPPreg"))
    preg["NElPreg"] = step("NElPreg", "0.64 x MEPreg", f32(0.64 * preg["MEPreg"]))
    return preg


def protein_maintenance(live_weight, total_dmi, p, expect):
    scurf = step("MPScurf", "0.3 x (BW - ConceptusWeight)^0.6", f32(0.3 * live_weight ** 0.6))
    urinary = step("MPUrinary", "4.1 x (BW - ConceptusWeight)^0.5", f32(4.1 * live_weight ** 0.5))
    fecal = step("MPFecal", "intake x 1000 x 0.03 - 0.5 x (MPBact / 0.8 - MPBact)",
                 f32(total_dmi * 1000 * 0.03 - 0.5 * (p["MPBact"] / 0.8 - p["MPBact"])))
    return step("MPMaint", "MPScurf + MPUrinary + MPFecal + MPEndogenousReq",
                f32(scurf + urinary + fecal + p["MPEndogenousReq"]), expect.get("MPMaint"))


def calcium_pregnancy(days, expected):
    def accreted(day):
        return 0.02456 * math.exp((0.05581 - 0.00007 * day) * day)

    return step("Ca pregnancy", f"a({days}) - a({days - 1}), a(d) = 0.02456 e^((0.05581 - 0.00007 d) d)",
                f32(accreted(days) - accreted(days - 1)), expected)


def lactating_cow():
    global RUN
    RUN = "lactating cow"
    bw, t = 650.0, 25.0
    feeds = [ALFALFA_HAY(6), CORN_SILAGE(10), GROUND_CORN(6.5), SOYBEAN_MEAL(2.5)]
    e = feed_energy(feeds, t, bw, "650", None, {
        "feed 1 TDN": 61.2318229675293, "feed 1 DE": 2.8054702281951904, "feed 3 TDN": 90.052001953125,
        "DiscountFactor": 0.8784399032592773, "feed 1 MEp": 2.039081335067749, "feed 3 MEp": 3.019690990447998,
        "MESupply": 61.57102966308594, "NElSupply": 38.58148193359375, "NEmSupply": 44.042057037353516,
        "NEgSupply": 28.36166000366211})
    p = protein_supply(feeds, bw, t, {"CPSupply": 3878.5, "RUPSupply": 1.5124194622039795,
                                      "MCP": 2011.16845703125, "MPBact": 1287.1478271484375})
    preg = pregnancy(200, 43.0, {"ConceptusWeight": 23.554445266723633, "MEPreg": 4.100698471069336,
                                 "MPPreg": 199.21885681152344})

    section("Lactation (40 kg of milk, 3.5 % fat, 3 % true protein, 4.8 % lactose)")
    fat, protein, lactose, milk = 3.5, f32(3.0), f32(4.8), 40.0
    fcm = step("FCM", "0.035 x 15 x 40 + 0.4 x 40", f32(fat / 100 * 15 * milk + 0.4 * milk), 37)
    nel_per_kg = step("NElPerKgMilk", "0.0929 x 3.5 + 0.0547 x 3 / 0.93 + 0.0395 x 4.8",
                      f32(0.0929 * fat + 0.0547 * protein / 0.93 + f32(0.0395 * lactose)))
    nel_lact = step("NElLact", "NElPerKgMilk x 40", f32(nel_per_kg * milk), 27.6480655670166)
    protein_yield = step("MilkProteinYield", "3 / 100 x 40", f32(protein / 100 * milk))
    mp_lact = step("MPLact", "MilkProteinYield / 0.67 x 1000", f32(protein_yield / 0.67 * 1000), 1791.0447998046875)

    section("Predicted intake (day 160 in milk)")
    weeks = step("weeks in milk", "160 / 7", f32(160 / 7))
    step("PredictedDMI", "(0.372 x FCM + 0.0968 x 650^0.75 - 0.293) x (1 - e^(-0.192 x (weeks + 3.67)))",
         f32((0.372 * fcm + 0.0968 * bw ** 0.75 - 0.293) * (1 - math.exp(-0.192 * (weeks + 3.67)))),
         25.773035049438477)

    section("Maintenance (no activity, no cold at 28 degrees)")
    live = bw - preg["ConceptusWeight"]
    nem_total = step("NEmBasal = NEmTotal", "(650 - ConceptusWeight)^0.75 x 0.08", f32(live ** 0.75 * f32(0.08)),
                     10.017341613769531)
    density = step("DietNEDensity", "NElSupply / 25", f32(e["NEl"] / t))
    dmi_maint = step("DMIMaintTotal", "NEmTotal / DietNEDensity", f32(nem_total / density))
    dmi_preg = step("DMIPreg", "MEPreg / (MESupply / 25)", f32(preg["MEPreg"] / (e["ME"] / t)), 1.6650276184082031)
    ne_avail = step("NEAvailGain", "(25 - DMIMaintTotal - DMIPreg) x NEgSupply / 25",
                    f32((t - dmi_maint - dmi_preg) * e["NEg"] / t), 19.10888671875)
    mp_maint = protein_maintenance(live, t, p, {"MPMaint": 882.1416015625})

    section("Target gain and growth (the model's target gain: between the second and third calving)")
    wt2 = step("TgtWtCalving2", "0.92 x 650", f32(0.92 * 650))
    target_adg = step("TargetADG", "(650 - TgtWtCalving2) / (12 x 30.4)", f32((650 - wt2) / (12 * 30.4)),
                      0.14254385232925415)
    target_swg = step("TargetSWG", "0.96 x TargetADG", f32(0.96 * target_adg), 0.13684210181236267)
    sbw = step("SBW", "0.96 x 650", f32(0.96 * bw))
    srw_scale = step("SRWScale", "478 / (0.96 x 650)", f32(478 / (0.96 * 650)))
    eqsbw = step("EQSBW", "(SBW - ConceptusWeight) x SRWScale", f32((sbw - preg["ConceptusWeight"]) * srw_scale))
    swg = step("SWGFromRE", "13.91 x NEAvailGain^0.9116 x EQSBW^-0.6837 (double)",
               13.91 * ne_avail ** 0.9116 * eqsbw ** -0.6837, 3.0960055623807294)
    eqebw = step("EQEBW", "0.891 x EQSBW", f32(0.891 * eqsbw))
    ebg = step("EBG", "0.956 x TargetSWG", f32(0.956 * target_swg))
    re_growth = step("REGrowth", "0.0635 x EQEBW^0.75 x EBG^1.097", f32(0.0635 * eqebw ** 0.75 * ebg ** 1.097))
    ne_growth = step("NEGrowth", "REGrowth x NEmSupply / NEgSupply", f32(re_growth * e["NEm"] / e["NEg"]),
                     0.9646083116531372)
    np_per_kg = step("NPPerKgGain", "268 - 29.4 x NEAvailGain / SWGFromRE", f32(268 - 29.4 * ne_avail / swg),
                     86.53997039794922)
    eff_mp = step("EffMPGrowth", "(83.4 - 0.114 x EQSBW) / 100", f32((83.4 - 0.114 * eqsbw) / 100))
    mp_left = step("MP left for growth", "MP supply - (MPPreg + MPMaint + MPLact)",
                   f32(p["MPSupply"] - (preg["MPPreg"] + mp_maint + mp_lact)))
    step("MPAllowableADG", "EffMPGrowth x MP left / NPPerKgGain / 0.96", f32(eff_mp * mp_left / np_per_kg / 0.96),
         -0.8430833220481873)

    section("Energy and protein balances")
    ne_required = step("NE Required total", "NEmTotal + NElPreg + NElLact + NEGrowth (EBG > 0)",
                       f32(nem_total + preg["NElPreg"] + nel_lact + ne_growth), 41.25446319580078)
    step("NE (Diet - Req.) total", "NElSupply - NE Required", f32(e["NEl"] - ne_required), -2.6729812622070312)
    step("MP Diet total", "MP supply", f32(p["MPSupply"]), 2646.20751953125)
    # Past first calving, growth protein is MPGrowth while the empty body gains.
    np_growth = f32((268 - 29.4 * re_growth / target_swg) * target_swg)
    mp_growth = step("MPGrowth", "(268 - 29.4 x REGrowth / TargetSWG) x TargetSWG / EffMPGrowth", f32(np_growth / eff_mp))
    mp_required = step("MP Required total", "MPMaint + MPPreg + MPLact + MPGrowth",
                       f32(mp_maint + preg["MPPreg"] + mp_lact + mp_growth))
    step("MP (Diet - Req.) total", "MP Diet - MP Required", f32(f32(p["MPSupply"]) - mp_required), -285.655517578125)

    section("Calcium")
    ca_preg = calcium_pregnancy(200, 2.891023287762721)
    step("Ca total required", "650/100 x 3.1 + 650/100 x 0.08 + pregnancy + 40 x 1.22",
         f32(f32(bw / 100 * 3.1) + f32(bw / 100 * 0.08) + ca_preg + f32(milk * 1.22)), 20.15 + 0.52 + 2.891023287762721 + 48.8)


def cold_stress(me_supply, retained_energy, sbw, age_months, bcs9, wind, hair, mud, temperature):
    """Heat lost below the lower critical temperature, ME Mcal/day (0 above it)."""
    area = step("SurfaceArea", "0.09 x SBW^0.67", f32(0.09 * sbw ** 0.67))
    heat = step("HeatProduction", "(MEIntake - RetainedEnergy) / SurfaceArea", f32((me_supply - retained_energy) / area))
    age_days = step("AgeDays", "age x 30.4", f32(age_months * 30.4))
    tissue = step("TissueInsulation", "5.25 + 0.75 x BCS9 (a year old or more)", f32(5.25 + 0.75 * bcs9))
    assert age_days >= 363
    external = step("ExternalInsulation", "(7.36 - 0.296 x wind + 2.55 x hair) x mud factor x 0.8",
                    f32((7.36 - 0.296 * wind + 2.55 * hair) * mud * 0.8))
    total = step("TotalInsulation", "tissue + external", f32(external + tissue))
    lct = step("LCT", "39 - TotalInsulation x HeatProduction x 0.85", f32(39 - total * heat * 0.85), EXPECT.get("LCT"))
    if lct <= temperature:
        return step("MEColdStress", f"0: LCT is below {temperature} degrees", 0.0)
    return step("MEColdStress", "(LCT - temperature) x SurfaceArea / TotalInsulation",
                f32((lct - temperature) * area / total), EXPECT.get("MEColdStress"))


EXPECT = {}


def dry_cow():
    global RUN
    RUN = "dry cow"
    bw, t = 650.0, 11.0
    feeds = [ALFALFA_HAY(4), CORN_SILAGE(7)]
    e = feed_energy(feeds, t, bw, "650", None, {
        "DiscountFactor": 0.98713618516922, "feed 1 MEp": 2.3470749855041504, "NElSupply": 16.68065643310547,
        "MESupply": 26.69196891784668})
    p = protein_supply(feeds, bw, t, {})
    preg = pregnancy(279, 43.0, {"ConceptusWeight": 73.75455474853516, "MEPreg": 5.815374374389648})
    step("DaysPregnant", "285 in the file, capped at 279 by the run", 279, 279)

    section("Predicted intake")
    step("PredictedDMI", "(1.97 - 0.75 e^(0.16 x (279 - 280))) / 100 x 650",
         f32((1.97 - 0.75 * math.exp(0.16 * (279 - 280))) / 100 * bw), 8.650798797607422)

    section("Maintenance (grazing hilly land: 800 m, 2 trips; 5 degrees C)")
    activity = step("walking", "0.8 km x 2 trips x 0.00045 x 650 + 0.0012 x 650",
                    f32(800 / 1000 * 2 * 0.00045 * bw + 0.0012 * bw))
    activity = step("NEmActivity", "walking + 0.006 x 650 (hilly)", f32(activity + 0.006 * bw), 5.148)
    live = bw - preg["ConceptusWeight"]
    nem_basal = step("NEmBasal", "(650 - ConceptusWeight)^0.75 x 0.08 + NEmActivity",
                     f32(live ** 0.75 * f32(0.08) + activity), 14.557045936584473)
    bcs9 = step("BCS9", "2 x (3.5 - 1) + 1", f32(2 * (3.5 - 1) + 1), 6)
    density = step("DietNEDensity", "NElSupply / 11", f32(e["NEl"] / t))
    dmi_for_maint = step("DMIForMaint", "NEmBasal / DietNEDensity", f32(nem_basal / density))
    retained = step("RetainedEnergy", "0.65 x (11 - DMIForMaint) x NElSupply / 11",
                    f32(0.65 * (t - dmi_for_maint) * e["NEl"] / t))
    cold = cold_stress(e["ME"], retained, f32(0.96 * bw), 58, bcs9, 1, 0.5, 1.0, 5)
    nem_cold = step("NEmColdStress", "DietNEDensity / (MESupply / 11) x MEColdStress",
                    f32(density / (e["ME"] / t) * cold))
    nem_total = step("NEmTotal", "NEmColdStress + NEmBasal", f32(nem_cold + nem_basal))
    dmi_maint = step("DMIMaintTotal", "NEmTotal / DietNEDensity", f32(nem_total / density))
    dmi_preg = step("DMIPreg", "MEPreg / (MESupply / 11)", f32(preg["MEPreg"] / (e["ME"] / t)))
    step("NEAvailGain", "(11 - DMIMaintTotal - DMIPreg) x NEgSupply / 11, not below 0",
         max(0.0, f32((t - dmi_maint - dmi_preg) * e["NEg"] / t)), 0)
    mp_maint = protein_maintenance(live, t, p, {"MPMaint": 454.69818115234375})

    section("Energy and protein balances (no milk, no target gain)")
    ne_required = step("NE Required total", "NEmTotal + NElPreg", f32(nem_total + preg["NElPreg"]))
    step("NE (Diet - Req.) total", "NElSupply - NE Required", f32(e["NEl"] - ne_required), -1.5982284545898438)
    mp_required = step("MP Required total", "MPMaint + MPPreg", f32(mp_maint + preg["MPPreg"]))
    step("MP (Diet - Req.) total", "MP supply - MP Required", f32(f32(p["MPSupply"]) - mp_required),
         54.67242431640625)

    section("Minerals")
    step("P fecal", "DMI x 1.0 (a cow)", f32(t * 1.0), 11)
    step("K fecal", "DMI x 2.6 (not lactating)", f32(t * 2.6), 11 * 2.6)
    step("Na fecal", "650 x 0.015", f32(bw * 0.015), 650 * 0.015)
    calcium_pregnancy(279, 10.195016147078036)


def replacement_heifer():
    global RUN, EXPECT
    RUN = "replacement heifer"
    bw, t, age, mature = 330.0, 8.5, 12.0, 680.0
    feeds = [ALFALFA_HAY(5), CORN_SILAGE(2), GROUND_CORN(1.5)]

    section("Target weights and gain (not pregnant: the gain to the breeding weight)")
    sbw = step("SBW", "0.96 x 330", f32(0.96 * bw), 316.8)
    age_breeding = step("TgtAgeBreeding", "24 - 280 / 30.4", f32(24 - 280 / 30.4), 24 - 280 / 30.4)
    wt_breeding = step("TgtWtBreeding", "0.55 x 680", f32(0.55 * mature), 374)
    target_adg = step("TargetADG", "(TgtWtBreeding - 330) / ((TgtAgeBreeding - 12) x 30.4)",
                      f32((wt_breeding - bw) / ((age_breeding - age) * 30.4)), 0.5188679695129395)
    target_swg = step("TargetSWG", "0.96 x TargetADG", f32(0.96 * target_adg), 0.4981132447719574)

    e = feed_energy(feeds, t, sbw, "SBW", "a heifer", {
        "feed 1 MEp": 2.300485610961914, "DiscountFactor": 0.9666723608970642, "MESupply": 21.109840393066406,
        "NEmSupply": 13.48120403289795})
    p = protein_supply(feeds, bw, t, {})

    section("Predicted intake (12 months old, -8 degrees C)")
    density = step("DietNEDensity", "NEmSupply / 8.5", f32(e["NEm"] / t))
    step("PredictedDMI", "330^0.75 x (0.2435 x density - 0.0466 x density^2 - 0.1128) / density x 1.07",
         f32(bw ** 0.75 * (0.2435 * density - 0.0466 * density ** 2 - f32(0.1128)) / density * f32(1.07)),
         8.157805442810059)

    section("Maintenance (grazing, some mud, 15 km/h wind, previous temperature -5)")
    comp = step("CompFactor", "0.8 + 0.05 x (BCS9 - 1), BCS9 = 5", f32(0.8 + 0.05 * (5 - 1)), 1)
    acclim = step("AcclimFactor", "0.0007 x (20 - -5)", f32(0.0007 * (20 - -5.0)), 0.0175)
    activity = step("NEmActivity", "0.0009 x 330 + 0.0016 x 330", f32(0.0009 * bw + 0.0016 * bw), 0.825)
    nem_basal = step("NEmBasal", "SBW^0.75 x (CompFactor x 0.086 + AcclimFactor) + NEmActivity",
                     f32(sbw ** 0.75 * (comp * f32(0.086) + acclim) + activity), 8.596936225891113)
    dmi_for_maint = step("DMIForMaint", "NEmBasal / DietNEDensity", f32(nem_basal / density))
    retained = step("RetainedEnergy = NEForGain", "(8.5 - DMIForMaint) x NEgSupply / 8.5",
                    f32((t - dmi_for_maint) * e["NEg"] / t))
    EXPECT = {"LCT": -7.25312614440918, "MEColdStress": 0.248246967792511}
    cold = cold_stress(e["ME"], retained, sbw, age, 5, 15, f32(1.2), f32(0.8), -8)
    EXPECT = {}
    nem_cold = step("NEmColdStress", "DietNEDensity / (MESupply / 8.5) x MEColdStress",
                    f32(density / (e["ME"] / t) * cold))
    nem_total = step("NEmTotal", "NEmColdStress + NEmBasal", f32(nem_cold + nem_basal), 8.755472183227539)
    dmi_maint = step("DMIMaintTotal", "NEmTotal / DietNEDensity", f32(nem_total / density))
    ne_avail = step("NEAvailGain", "(8.5 - DMIMaintTotal) x NEgSupply / 8.5", f32((t - dmi_maint) * e["NEg"] / t),
                    2.925032138824463)
    mp_maint = protein_maintenance(bw, t, p, {})

    section("Growth")
    srw_scale = step("SRWScale", "478 / (0.96 x 680)", f32(478 / (0.96 * mature)))
    eqsbw = step("EQSBW", "SBW x SRWScale", f32(sbw * srw_scale))
    swg = step("SWGFromRE", "13.91 x NEAvailGain^0.9116 x EQSBW^-0.6837 (double)",
               13.91 * ne_avail ** 0.9116 * eqsbw ** -0.6837, 0.8933165133912799)
    eqebw = step("EQEBW", "0.891 x EQSBW", f32(0.891 * eqsbw))
    ebg = step("EBG", "0.956 x TargetSWG", f32(0.956 * target_swg))
    re_growth = step("REGrowth = NEGrowth", "0.0635 x EQEBW^0.75 x EBG^1.097 (a heifer)",
                     f32(0.0635 * eqebw ** 0.75 * ebg ** 1.097), 1.533867597579956)
    eff_mp = step("EffMPGrowth", "(83.4 - 0.114 x EQSBW) / 100", f32((83.4 - 0.114 * eqsbw) / 100))
    np_growth = step("NPGrowth", "(268 - 29.4 x REGrowth / TargetSWG) x TargetSWG",
                     f32((268 - 29.4 * re_growth / target_swg) * target_swg))
    step("MPGrowth", "NPGrowth / EffMPGrowth", f32(np_growth / eff_mp), 155.2069091796875)
    np_per_kg = step("NPPerKgGain", "268 - 29.4 x NEAvailGain / SWGFromRE", f32(268 - 29.4 * ne_avail / swg))
    mp_left = step("MP left for growth", "MP supply - MPMaint", f32(p["MPSupply"] - mp_maint))
    step("MPAllowableADG", "EffMPGrowth x MP left / NPPerKgGain / 0.96", f32(eff_mp * mp_left / np_per_kg / 0.96),
         1.6017909049987793)

    section("Balances (energy in ME for a heifer)")
    nem_to_me = step("NEmToME", "NEmSupply / MESupply", f32(e["NEm"] / e["ME"]))
    step("ME Required maintenance", "NEmTotal / NEmToME", f32(nem_total / nem_to_me), 13.709948539733887)
    # Younger than at first calving: growth protein from the target gain, in one expression.
    mp_growth = step("MP growth", "(268 - 29.4 x REGrowth / TargetSWG) x TargetSWG / EffMPGrowth",
                     f32((268 - 29.4 * re_growth / target_swg) * target_swg / eff_mp))
    step("MP (Diet - Req.) total", "MP supply - (MPMaint + MP growth)",
         f32(f32(p["MPSupply"]) - f32(mp_maint + mp_growth)), 308.452392578125)


def young_calf():
    global RUN
    RUN = "young calf"
    weight, milk_dmi, starter_dmi, hay_dmi = 45.0, f32(0.55), f32(0.5), f32(0.1)
    # Milk replacer and starter: ME, NEm, NEg (Mcal/kg DM), CP, digestible CP and fat (% DM).
    milk = dict(ME=f32(4.75), NEm=f32(2.7), NEg=f32(1.8), CP=22.0, DCP=20.0, EE=20.0)
    starter = dict(ME=f32(3.1), NEm=2.0, NEg=f32(1.35), CP=20.0, DCP=16.0, EE=3.0)
    total = step("TotalDMI", "0.55 + 0.5 + 0.1", f32(f32(milk_dmi + starter_dmi) + hay_dmi), 1.15)

    # The hay is the only ordinary feed: its energy comes from its composition; the calf feeds
    # carry no DE, so their MEp and net energies are 0.
    hay = ALFALFA_HAY(0.1)
    e = feed_energy([hay], hay_dmi, weight, "45 (calf weight)", "a young calf, EE below 3 %", {
        "feed 1 MEp": 2.300485610961914, "MESupply": 0.23004856705665588})
    hay_me = f32(0.82 * hay["DE"])
    step("hay NEm", "1.37 ME - 0.138 ME^2 + 0.0105 ME^3 - 1.12, ME = 0.82 x DE (per kg DM, as for any animal)",
         f32(1.37 * hay_me - 0.138 * hay_me ** 2 + 0.0105 * hay_me ** 3 - 1.12), 1.4291714429855347)

    section("Protein and energy of the calf ration")
    step("hay cDigestibleCP", "0.75 x 19", f32(0.75 * 19), 14.25)
    step("CalfStarterDMI", "starter + hay", f32(starter_dmi + hay_dmi), 0.6)
    cp_milk = milk["CP"] / 100 * milk_dmi
    cp_other = starter["CP"] / 100 * starter_dmi + f32(19) / 100 * hay_dmi
    cp_all = cp_milk + cp_other
    step("CalfDietCP", "(0.55 x 22 + 0.5 x 20 + 0.1 x 19) / 1.15", f32(cp_all / total * 100), 20.869565963745117)
    dcp = milk["DCP"] / 100 * milk_dmi + starter["DCP"] / 100 * starter_dmi + 0.75 * f32(19) / 100 * hay_dmi
    step("CalfDietDCP", "(0.55 x 20 + 0.5 x 16 + 0.1 x 14.25) / 1.15", f32(dcp / total * 100), 17.7608699798584)
    km = f32(f32(f32(hay_me * hay_dmi * 0.75) + milk["ME"] * milk_dmi * 0.86) + starter["ME"] * starter_dmi * 0.86)
    kg = f32(f32(f32(hay_me * hay_dmi * 0.57) + milk["ME"] * milk_dmi * 0.69) + starter["ME"] * starter_dmi * 0.69)
    me_weight = hay_me * hay_dmi + milk["ME"] * milk_dmi + starter["ME"] * starter_dmi
    km = step("CalfKm", "(0.1 x 2.3005 x 0.75 + 0.55 x 4.75 x 0.86 + 0.5 x 3.1 x 0.86) / ME eaten",
              f32(km / me_weight), 0.8542390465736389)
    kg = step("CalfKg", "(0.1 x 2.3005 x 0.57 + 0.55 x 4.75 x 0.69 + 0.5 x 3.1 x 0.69) / ME eaten",
              f32(kg / me_weight), 0.683715283870697)
    nem_supply = step("NEmSupply", "hay only: 0.1 x 2.3005 x 0.75", f32(hay_me * hay_dmi * 0.75), 0.17253641784191132)
    neg_supply = step("NEgSupply", "hay only: 0.1 x 2.3005 x 0.57", f32(hay_me * hay_dmi * 0.57))
    diet_nem = step("CalfDietNEm", "(NEmSupply + 0.55 x 2.7 + 0.5 x 2) / 1.15",
                    f32((nem_supply + milk["NEm"] * milk_dmi + starter["NEm"] * starter_dmi) / total), 2.310901403427124)
    diet_neg = step("CalfDietNEg", "(NEgSupply + 0.55 x 1.8 + 0.5 x 1.35) / 1.15",
                    f32((neg_supply + milk["NEg"] * milk_dmi + starter["NEg"] * starter_dmi) / total),
                    1.5618501901626587)
    step("CalfDietME", "(MESupply + 0.55 x 4.75 + 0.5 x 3.1) / 1.15",
         f32((e["ME"] + milk["ME"] * milk_dmi + starter["ME"] * starter_dmi) / total), 3.8196074962615967)

    section("Energy for maintenance and gain (10 degrees C, 0 months old)")
    cold = step("CalfColdFactor", "5 < T <= 10, two months or less", f32(0.27), 0.27)
    nem = step("CalfNEm", "(1 + 0.27) x 0.086 x 45^0.75", f32((1 + cold) * f32(0.086 * weight ** 0.75)), 1.8976300954818726)
    step("MEMaint", "CalfNEm / CalfKm", f32(nem / km), 2.2214274406433105)
    dmi_maint = step("CalfDMIMaint", "CalfNEm / CalfDietNEm", f32(nem / diet_nem), 0.8211644291877747)
    dmi_gain = step("CalfDMIGain", "1.15 - CalfDMIMaint", f32(total - dmi_maint))
    ne_gain = step("CalfNEGain", "CalfDMIGain x CalfDietNEg", f32(dmi_gain * diet_neg), 0.5135918855667114)
    adg = step("CalfADGRaw", "e^(0.8333 x ln(1.19 x CalfNEGain / (0.69 x 45^0.355)))",
               f32(math.exp(0.8333 * math.log(1.19 * ne_gain / (0.69 * weight ** 0.355)))), 0.29311808943748474)
    np_gain = step("CalfNPGain", "0.188 x gain", f32(0.188 * adg))

    section("Protein for maintenance and gain")
    dp = step("digestible protein (g/day)", "(0.93 x milk CP + 0.75 x other CP) x 1000",
              f32((0.93 * cp_milk + 0.75 * cp_other) * 1000))
    ratio = step("digestible share", "digestible protein / ((milk CP + other CP) x 1000)",
                 f32(dp / ((cp_milk + cp_other) * 1000)))
    eun = step("CalfEUN", "0.2 x 45^0.75", f32(0.2 * weight ** 0.75))
    mfn = step("CalfMFN", "3.3 x 0.6 + 1.9 x 0.55", f32(3.3 * f32(starter_dmi + hay_dmi) + 1.9 * milk_dmi), 3.025)
    bv = step("CalfBV", "0.8 x milk CP / CP + 0.7 x other CP / CP", f32(0.8 * cp_milk / cp_all + 0.7 * cp_other / cp_all),
              0.7504166960716248)
    adp_maint = step("CalfADPMaint", "((CalfMFN + CalfEUN) / CalfBV - CalfMFN) x 6.25",
                     f32(((mfn + eun) * (1.0 / bv) - mfn) * 6.25), 35.229312896728516)
    cp_maint = step("CalfCPMaint", "CalfADPMaint / digestible share", f32(adp_maint / ratio))
    adp_gain = step("CalfADPGain", "CalfNPGain x 1000 / CalfBV", f32(np_gain * 1000.0 / bv))
    cp_gain = step("CalfCPGain", "CalfADPGain / digestible share", f32(adp_gain / ratio), 87.3436050415039)
    step("CalfDPBalance", "digestible protein - CalfADPMaint - CalfADPGain", f32(dp - adp_maint - adp_gain),
         93.1165542602539)
    step("CalfCPBalance", "CP x 1000 - CalfCPMaint - CalfCPGain", f32(cp_all * 1000 - cp_maint - cp_gain),
         110.754150390625)
    step("CalfProteinAllowableGain", "(digestible protein - CalfADPMaint) x CalfBV / 0.188",
         f32((dp - adp_maint) * bv / 0.188), 664.8001098632812)
    fat = step("CalfFatIntake", "2.4 % of 0.1 + 20 % of 0.55 + 3 % of 0.5",
               f32(f32(2.4) / 100.0 * hay_dmi + (milk["EE"] / 100 * milk_dmi + starter["EE"] / 100 * starter_dmi)),
               0.1274)
    step("CalfDietFat", "CalfFatIntake / 1.15", f32(fat / total), 0.11078260838985443)


if __name__ == "__main__":
    lactating_cow()
    dry_cow()
    replacement_heifer()
    young_calf()
    if failures:
        print("\nDiffers from the test:\n  " + "\n  ".join(failures))
        sys.exit(1)
    print("\nEvery worked value agrees with the test.")
