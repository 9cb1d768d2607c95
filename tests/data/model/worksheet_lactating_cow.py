#!/usr/bin/env python3
"""Worked arithmetic behind the expected values of WholeRuns.LactatingCow (tests/model/test_whole_runs.cpp).

Run it: every step prints its formula with the numbers of lactating-cow.orv put in, its value, and,
where the test checks it, the expected value. Each value that the model stores is rounded to a
32-bit float (f32) as the model stores it; the arithmetic between stores is double precision.
The script exits with status 1 if a worked value differs from the test's by more than the test's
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
            failures.append(name)
    print(line)
    return value


def section(title):
    print(f"\n--- {title} ---")


# The inputs of lactating-cow.orv, as the file reader stores them.
BodyWeight, Age, DaysPregnant, ConditionScore, DaysInMilk = 650.0, 40.0, 200, 3.0, 160
AgeAtFirstCalving, CalvingInterval, MatureWeight, CalfBirthWeight = 24.0, 12.0, 650.0, 43.0
MilkProduction, MilkFat, MilkTrueProtein, MilkLactose = 40.0, 3.5, f32(3.0), f32(4.8)
Temperature, TotalDMI = 28.0, 25.0

# name, amount, class, category, passage, NDF, CP, NDFIP, ADFIP, EE, ash, PAF, NDF digestibility,
# PrtA, PrtB, Kd, RUP digestibility (each a 32-bit float of the file's text)
FEEDS = [
    ("Alfalfa Hay", 6, "Forage", "Dry", 42, 19, 2.5, 1.6, 2.4, 9.5, 1, 0.45, 30, 55, 10, 70),
    ("Corn Silage", 10, "Forage", "Wet", 45, 8.8, 1.3, 0.9, 3.2, 4.3, 0.94, 0.55, 50, 35, 4, 70),
    ("Ground Corn", 6.5, "Concentrate", "Concentrate", 9.5, 9.4, 1, 0.3, 4.2, 1.5, 1, 0.6, 25, 70, 4.9, 90),
    ("Soybean Meal", 2.5, "Concentrate", "Concentrate", 10, 49.9, 1.2, 0.8, 1.6, 7.2, 1, 0.8, 15, 83, 7.5, 93),
]
feeds = []
for (name, amount, eq_class, passage, ndf, cp, ndfip, adfip, ee, ash, paf, ndfd, prta, prtb, kd, rupd) in FEEDS:
    feeds.append(dict(name=name, Amount=f32(amount), cls=eq_class, passage=passage, NDF=f32(ndf), CP=f32(cp),
                      NDFIP=f32(ndfip), ADFIP=f32(adfip), Fat=f32(ee), Ash=f32(ash), PAF=f32(paf),
                      NDFDigest=f32(ndfd), PrtA=f32(prta), PrtB=f32(prtb), Kd=f32(kd), RUPDigest=f32(rupd)))

section("Feed energy at maintenance intake (TDN, DE), from each feed's composition")
nfc_digest = f32(0.98)
for i, f in enumerate(feeds, 1):
    n = f"feed {i} "
    td_nfc = f32((100 - f["NDF"] - f["CP"] - f["Fat"] - f["Ash"] + f["NDFIP"]) * nfc_digest * f["PAF"])
    step(n + "tdNFC", f"(100 - NDF - CP - EE - ash + NDFIP) x 0.98 x PAF  [{f['name']}]", td_nfc)
    if f["cls"] == "Forage":
        td_cp = f32(f["CP"] * math.exp(-1.2 * f["ADFIP"] / f["CP"]))
        step(n + "tdCP", "CP x e^(-1.2 x ADFIP / CP)  (forage)", td_cp)
    else:
        td_cp = f32((1 - 0.4 * f["ADFIP"] / f["CP"]) * f["CP"])
        step(n + "tdCP", "(1 - 0.4 x ADFIP / CP) x CP  (concentrate)", td_cp)
    td_fa = f32(2.25 * (f["Fat"] - 1))
    step(n + "tdFA", "2.25 x (EE - 1)", td_fa)
    td_ndf = f32(f["NDFDigest"] * f["NDF"])
    step(n + "tdNDF", "NDF digestibility x NDF", td_ndf)
    f["TDN"] = f32(td_nfc + td_cp + td_fa + td_ndf - 7)
    f["DE"] = f32(0.042 * (td_nfc + td_ndf) + 0.056 * td_cp + 0.094 * td_fa / 2.25 - 0.3)
    step(n + "TDN", "tdNFC + tdCP + tdFA + tdNDF - 7", f["TDN"],
         {1: 61.2318229675293, 3: 90.052001953125}.get(i))
    step(n + "DE", "0.042 x (tdNFC + tdNDF) + 0.056 x tdCP + 0.094 x tdFA / 2.25 - 0.3", f["DE"],
         {1: 2.8054702281951904}.get(i))

section("Intake discount")
tdn_kg = 0.0
ee_kg = 0.0
for f in feeds:
    tdn_kg = f32(tdn_kg + f["TDN"] / 100 * f["Amount"])
    ee_kg = f32(ee_kg + f["Fat"] / 100 * f["Amount"])
step("TDN eaten (kg/day)", "sum of TDN / 100 x amount", tdn_kg)
intake_level = step("IntakeLevel", "TDN eaten / (0.035 x 650^0.75)", f32(tdn_kg / (0.035 * BodyWeight ** 0.75)))
tdn_pct = step("diet TDN (%)", "TDN eaten / 25 x 100", f32(tdn_kg / TotalDMI * 100))
ee_pct = step("diet EE (%)", "EE eaten / 25 x 100", f32(ee_kg / TotalDMI * 100))
fa_pct = 0.0
for f in feeds:
    fa_pct = f32(fa_pct + (f["Fat"] - 1) * f["Amount"])
fa_pct = step("fatty acids (% of intake)", "sum of (EE - 1) x amount / 25", f32(fa_pct / TotalDMI))
tdn_pct = step("diet TDN, fat-corrected", "(TDN - 2.25 x (EE - 3) x FA / EE) / ((100 - (EE - 3)) / 100)",
               f32((tdn_pct - 2.25 * (ee_pct - 3) * fa_pct / ee_pct) / ((100 - (ee_pct - 3)) / 100)))
discount = step("discount D (TDN units)", "(0.18 x TDN - 10.3) x (IntakeLevel - 1)",
                f32((0.18 * tdn_pct - 10.3) * (intake_level - 1)))
factor = step("DiscountFactor", "(TDN - D) / TDN", f32((tdn_pct - discount) / tdn_pct), 0.8784399032592773)

section("Energy at production intake and the ration's supply")
me_supply = nel_supply = nem_supply = neg_supply = 0.0
for i, f in enumerate(feeds, 1):
    n = f"feed {i} "
    dep = step(n + "DEp", "DiscountFactor x DE", f32(factor * f["DE"]))
    if f["Fat"] >= 3:
        mep = step(n + "MEp", "1.01 x DEp - 0.45 + 0.0046 x (EE - 3)", f32(1.01 * dep - 0.45 + 0.0046 * (f["Fat"] - 3)),
                   {3: 3.019690990447998}.get(i))
        nelp = f32(0.703 * mep - 0.19 + (0.097 * mep + 0.19) / 97 * (f["Fat"] - 3))
        step(n + "NElp", "0.703 x MEp - 0.19 + (0.097 x MEp + 0.19) / 97 x (EE - 3)", nelp)
    else:
        mep = step(n + "MEp", "1.01 x DEp - 0.45", f32(1.01 * dep - 0.45), {1: 2.039081335067749}.get(i))
        nelp = step(n + "NElp", "0.703 x MEp - 0.19", f32(0.703 * mep - 0.19))
    me = step(n + "ME1x", "0.82 x DE", f32(0.82 * f["DE"]))
    neg = step(n + "NEg", "1.42 ME - 0.174 ME^2 + 0.0122 ME^3 - 1.65",
               max(0.0, f32(1.42 * me - 0.174 * me ** 2 + 0.0122 * me ** 3 - 1.65)))
    nem = step(n + "NEm", "1.37 ME - 0.138 ME^2 + 0.0105 ME^3 - 1.12",
               f32(1.37 * me - 0.138 * me ** 2 + 0.0105 * me ** 3 - 1.12))
    f["TDNp"] = f32(factor * f["TDN"])
    me_supply = f32(me_supply + f["Amount"] * mep)
    nel_supply = f32(nel_supply + f["Amount"] * nelp)
    neg_supply = f32(neg_supply + f["Amount"] * neg)
    nem_supply = f32(nem_supply + f["Amount"] * nem)
step("MESupply", "sum of amount x MEp", me_supply, 61.57102966308594)
step("NElSupply", "sum of amount x NElp", nel_supply, 38.58148193359375)
step("NEmSupply", "sum of amount x NEm", nem_supply, 44.042057037353516)
step("NEgSupply", "sum of amount x NEg", neg_supply, 28.36166000366211)

section("Protein supply")
intake_pct_bw = f32(TotalDMI / BodyWeight * 100)
conc_pct = f32(f32(6.5 + 2.5) / TotalDMI * 100)
step("intake (% of BW)", "25 / 650 x 100", intake_pct_bw)
step("concentrate (% of intake)", "(6.5 + 2.5) / 25 x 100", conc_pct)
cp_supply = rup_supply = dig_rup = rdp_supply = tdn_disc = 0.0
for i, f in enumerate(feeds, 1):
    n = f"feed {i} "
    if f["passage"] == "Concentrate":
        kp = step(n + "Kp", "2.904 + 1.375 x intake% - 0.02 x concentrate%", f32(2.904 + 1.375 * intake_pct_bw - 0.02 * conc_pct))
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
    cp_supply = f32(cp_supply + cp_g)
    rup_supply = f32(rup_supply + rup)
    dig_rup = f32(dig_rup + f["RUPDigest"] / 100 * rup)
    rdp_supply = f32(rdp_supply + rdp)
    tdn_disc = f32(tdn_disc + f32(f["TDNp"] / 100 * a * 1000))
step("CPSupply", "(6 x 19 + 10 x 8.8 + 6.5 x 9.4 + 2.5 x 49.9) x 10", cp_supply, 3878.5)
step("RUPSupply", "sum of RUP", rup_supply, 1.5124194622039795)
step("DigRUPSupply", "sum of RUP digestibility / 100 x RUP", dig_rup)
step("TotalTDNDisc (g/day)", "sum of TDNp / 100 x amount x 1000", tdn_disc)
step("RDPSupply", "sum of RDP", rdp_supply)
energy_limited = step("MCP limited by energy", "0.13 x TotalTDNDisc", f32(0.13 * tdn_disc))
rdp_limited = step("MCP limited by RDP", "0.85 x 1000 x RDPSupply", f32(0.85 * 1000 * rdp_supply))
mcp = step("MCP", "the smaller: limited by the degradable protein", min(energy_limited, rdp_limited), 2011.16845703125)
mp_bact = step("MPBact", "0.64 x MCP", f32(0.64 * mcp), 1287.1478271484375)
mp_endogenous = step("MPEndogenous", "0.4 x 11.8 x 25", f32(0.4 * f32(11.8 * TotalDMI)))
mp_endogenous_req = step("MPEndogenousReq", "MPEndogenous / 0.67", f32(mp_endogenous / 0.67))

section("Pregnancy (day 200) and lactation")
ratio = step("R", "calf birth weight / 45", f32(CalfBirthWeight / 45))
conceptus = step("ConceptusWeight", "(18 + 0.665 x (200 - 190)) x R", f32((18 + 0.665 * (DaysPregnant - 190)) * ratio),
                 23.554445266723633)
adg_preg = step("ADGPreg (g/day)", "665 x R", f32(665 * ratio))
me_preg = step("MEPreg", "R x (0.00318 x 200 - 0.0352) / 0.14", f32(ratio * (0.00318 * DaysPregnant - 0.0352) / 0.14),
               4.100698471069336)
mp_preg = step("MPPreg", "(0.69 x 200 - 69.2) x R / 0.33", f32((0.69 * DaysPregnant - 69.2) * ratio / 0.33),
               199.21885681152344)
nel_preg = step("NElPreg", "0.64 x MEPreg", f32(0.64 * me_preg))
fcm = step("FCM", "0.035 x 15 x 40 + 0.4 x 40", f32(MilkFat / 100 * 15 * MilkProduction + 0.4 * MilkProduction), 37)
nel_per_kg = step("NElPerKgMilk", "0.0929 x 3.5 + 0.0547 x 3 / 0.93 + 0.0395 x 4.8",
                  f32(0.0929 * MilkFat + 0.0547 * MilkTrueProtein / 0.93 + f32(0.0395 * MilkLactose)))
nel_lact = step("NElLact", "NElPerKgMilk x 40", f32(nel_per_kg * MilkProduction), 27.6480655670166)
protein_yield = step("MilkProteinYield", "3 / 100 x 40", f32(MilkTrueProtein / 100 * MilkProduction))
mp_lact = step("MPLact", "MilkProteinYield / 0.67 x 1000", f32(protein_yield / 0.67 * 1000), 1791.0447998046875)

section("Predicted intake")
weeks = step("weeks in milk", "160 / 7", f32(DaysInMilk / 7))
step("PredictedDMI", "(0.372 x FCM + 0.0968 x 650^0.75 - 0.293) x (1 - e^(-0.192 x (weeks + 3.67)))",
     f32((0.372 * fcm + 0.0968 * BodyWeight ** 0.75 - 0.293) * (1 - math.exp(-0.192 * (weeks + 3.67)))),
     25.773035049438477)

section("Maintenance")
nem_basal = step("NEmBasal", "(650 - ConceptusWeight)^0.75 x 0.08 (no activity, no cold at 28 degrees)",
                 f32((BodyWeight - conceptus) ** 0.75 * 1 * f32(0.08)), 10.017341613769531)
nem_total = step("NEmTotal", "NEmBasal (no cold or heat stress)", nem_basal, 10.017341613769531)
density = step("DietNEDensity", "NElSupply / 25", f32(nel_supply / TotalDMI))
dmi_maint = step("DMIMaintTotal", "NEmTotal / DietNEDensity", f32(nem_total / density))
dmi_preg = step("DMIPreg", "MEPreg / (MESupply / 25)", f32(me_preg / (me_supply / TotalDMI)), 1.6650276184082031)
ne_avail = step("NEAvailGain", "(25 - DMIMaintTotal - DMIPreg) x NEgSupply / 25",
                f32((TotalDMI - dmi_maint - dmi_preg) * neg_supply / TotalDMI), 19.10888671875)
live = BodyWeight - conceptus
scurf = step("MPScurf", "0.3 x (650 - ConceptusWeight)^0.6", f32(0.3 * live ** 0.6))
urinary = step("MPUrinary", "4.1 x (650 - ConceptusWeight)^0.5", f32(4.1 * live ** 0.5))
fecal = step("MPFecal", "25 x 1000 x 0.03 - 0.5 x (MPBact / 0.8 - MPBact)",
             f32(TotalDMI * 1000 * 0.03 - 0.5 * (mp_bact / 0.8 - mp_bact)))
mp_maint = step("MPMaint", "MPScurf + MPUrinary + MPFecal + MPEndogenousReq",
                f32(scurf + urinary + fecal + mp_endogenous_req), 882.1416015625)

section("Target gain and growth (the model's target gain: between the second and third calving)")
wt2 = step("TgtWtCalving2", "0.92 x 650", f32(0.92 * MatureWeight))
target_adg = step("TargetADG", "(650 - TgtWtCalving2) / (12 x 30.4)", f32((MatureWeight - wt2) / (CalvingInterval * 30.4)),
                  0.14254385232925415)
target_swg = step("TargetSWG", "0.96 x TargetADG", f32(0.96 * target_adg), 0.13684210181236267)
sbw = step("SBW", "0.96 x 650", f32(0.96 * BodyWeight))
srw_scale = step("SRWScale", "478 / (0.96 x 650)", f32(478 / (0.96 * MatureWeight)))
eqsbw = step("EQSBW", "(SBW - ConceptusWeight) x SRWScale", f32((sbw - conceptus) * srw_scale))
step("SWGFromRE", "13.91 x NEAvailGain^0.9116 x EQSBW^-0.6837 (double)",
     13.91 * ne_avail ** 0.9116 * eqsbw ** -0.6837, 3.0960055623807294)
eqebw = step("EQEBW", "0.891 x EQSBW", f32(0.891 * eqsbw))
ebg = step("EBG", "0.956 x TargetSWG", f32(0.956 * target_swg))
re_growth = step("REGrowth", "0.0635 x EQEBW^0.75 x EBG^1.097", f32(0.0635 * eqebw ** 0.75 * ebg ** 1.097))
ne_growth = step("NEGrowth", "REGrowth x NEmSupply / NEgSupply", f32(re_growth * nem_supply / neg_supply),
                 0.9646083116531372)
swg = 13.91 * ne_avail ** 0.9116 * eqsbw ** -0.6837
np_per_kg = step("NPPerKgGain", "268 - 29.4 x NEAvailGain / SWGFromRE", f32(268 - 29.4 * ne_avail / swg),
                 86.53997039794922)
eff_mp = step("EffMPGrowth", "(83.4 - 0.114 x EQSBW) / 100", f32((83.4 - 0.114 * eqsbw) / 100))
mp_supply = step("MP supply", "1000 x DigRUPSupply + MPBact + MPEndogenous", 1000.0 * dig_rup + mp_bact + mp_endogenous)
mp_left = step("MP left for growth", "MP supply - (MPPreg + MPMaint + MPLact)",
               f32(mp_supply - (mp_preg + mp_maint + mp_lact)))
step("MPAllowableADG", "EffMPGrowth x MP left / NPPerKgGain / 0.96", f32(eff_mp * mp_left / np_per_kg / 0.96),
     -0.8430833220481873)

section("Energy and protein balances")
ne_required = step("NE Required total", "NEmTotal + NElPreg + NElLact + NEGrowth (EBG > 0) + 0 reserves",
                   f32(nem_total + nel_preg + nel_lact + ne_growth + 0), 41.25446319580078)
step("NE (Diet - Req.) total", "NElSupply - NE Required", f32(nel_supply - ne_required), -2.6729812622070312)
step("MP Diet total", "MP supply", f32(mp_supply), 2646.20751953125)
# The model's own growth protein for a cow past first calving: MPGrowth when EBG > 0.
np_growth = f32((268 - 29.4 * re_growth / target_swg) * target_swg)
mp_growth = step("MPGrowth", "(268 - 29.4 x REGrowth / TargetSWG) x TargetSWG / EffMPGrowth", f32(np_growth / eff_mp))
mp_required = f32(mp_maint + mp_preg + mp_lact + mp_growth)
step("MP Required total", "MPMaint + MPPreg + MPLact + MPGrowth", mp_required)
step("MP (Diet - Req.) total", "MP Diet - MP Required", f32(f32(mp_supply) - mp_required), -285.655517578125)

section("Calcium")


def accreted(day):
    return 0.02456 * math.exp((0.05581 - 0.00007 * day) * day)


ca_preg = step("Ca pregnancy", "a(200) - a(199), a(d) = 0.02456 e^((0.05581 - 0.00007 d) d)",
               f32(accreted(200) - accreted(199)), 2.891023287762721)
step("Ca total required", "650/100 x 3.1 + 650/100 x 0.08 + pregnancy + 40 x 1.22",
     f32(f32(BodyWeight / 100 * 3.1) + f32(BodyWeight / 100 * 0.08) + ca_preg + f32(MilkProduction * 1.22)),
     20.15 + 0.52 + 2.891023287762721 + 48.8)

if failures:
    print("\nDiffers from the test:", ", ".join(failures))
    sys.exit(1)
print("\nEvery worked value agrees with the test.")
