<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>Affordability</name>
    <message>
        <source>Affordability</source>
        <translation>Capacité d&apos;emprunt</translation>
    </message>
    <message>
        <source> Gross yearly household income.</source>
        <translation> Revenu brut annuel du ménage.</translation>
    </message>
    <message>
        <source> Yearly property tax.</source>
        <translation> Impôt foncier annuel.</translation>
    </message>
    <message>
        <source> Monthly heating.</source>
        <translation> Chauffage mensuel.</translation>
    </message>
    <message>
        <source> Monthly condominium fees.</source>
        <translation> Frais mensuels de copropriété.</translation>
    </message>
    <message>
        <source> Other monthly debt payments.</source>
        <translation> Autres dettes mensuelles.</translation>
    </message>
    <message>
        <source> Contract interest rate(%).</source>
        <translation> Taux d&apos;intérêt contractuel (%).</translation>
    </message>
    <message>
        <source> Amortization period in years.</source>
        <translation> Amortissement en années.</translation>
    </message>
    <message>
        <source> Down payment.</source>
        <translation> Mise de fonds.</translation>
    </message>
    <message>
        <source> Price of the home (optional).</source>
        <translation> Prix de la maison (facultatif).</translation>
    </message>
    <message>
        <source>Alberta</source>
        <translation>Alberta</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>C.-B.</translation>
    </message>
    <message>
        <source>Manitoba</source>
        <translation>Manitoba</translation>
    </message>
    <message>
        <source>New Brunswick</source>
        <translation>N.-B.</translation>
    </message>
    <message>
        <source>Newfoundland and Labrador</source>
        <translation>T.-N.-L.</translation>
    </message>
    <message>
        <source>Nova Scotia</source>
        <translation>N.-É.</translation>
    </message>
    <message>
        <source>Northwest Terr.</source>
        <translation>T.N.-O.</translation>
    </message>
    <message>
        <source>Nunavut</source>
        <translation>Nunavut</translation>
    </message>
    <message>
        <source>Ontario</source>
        <translation>Ontario</translation>
    </message>
    <message>
        <source>Prince Edward Island</source>
        <translation>Î.-P.-É.</translation>
    </message>
    <message>
        <source>Quebec</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>Saskatchewan</source>
        <translation>Saskatchewan</translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation>Yukon</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Retour au &amp;menu</translation>
    </message>
    <message>
        <source> To &amp;Printer</source>
        <translation> &amp;Imprimer</translation>
    </message>
    <message>
        <source>Open in Mortgage &amp;Tables</source>
        <translation>Ouvrir dans les &amp;tableaux</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source> Interest compound     periods per year.</source>
        <translation> Capitalisation des intérêts.</translation>
    </message>
    <message>
        <source> Province or territory.</source>
        <translation> Province ou territoire.</translation>
    </message>
    <message>
        <source> 30 years insured only for a:</source>
        <translation> 30 ans assurés seulement pour un&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;First-time buyer</source>
        <translation>&amp;Premier acheteur</translation>
    </message>
    <message>
        <source>&amp;Newly built</source>
        <translation>Logement &amp;neuf</translation>
    </message>
    <message>
        <source> Not known here: a lender&apos;s own policy and the household&apos;s credit score.</source>
        <translation> Inconnus ici&#xa0;: la politique du prêteur et le dossier de crédit du ménage.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>No price qualifies: there is no loan to show.</source>
        <translation>Aucun prix n&apos;est admissible&#xa0;: il n&apos;y a aucun prêt à afficher.</translation>
    </message>
</context>
<context>
    <name>BreakTerm</name>
    <message>
        <source> A lender&apos;s own figure may differ: ask for it before you decide.</source>
        <translation> Le montant de votre prêteur peut différer&#xa0;: demandez-le avant de décider.</translation>
    </message>
    <message>
        <source>:</source>
        <comment>after a caption</comment>
        <translation>&#xa0;:</translation>
    </message>
    <message>
        <source>Break the Term</source>
        <translation>Rompre le terme</translation>
    </message>
    <message>
        <source>Date of the last payment made</source>
        <translation>Date du dernier versement fait</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Versements faits</translation>
    </message>
    <message>
        <source> Comparison rate %:</source>
        <translation> Taux de comparaison (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Comparison rate %:</source>
        <translation>Taux de comparaison (%)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fixed rate</source>
        <translation>Taux &amp;fixe</translation>
    </message>
    <message>
        <source>&amp;Variable rate</source>
        <translation>Taux &amp;variable</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Not a valid date, try again.</source>
        <translation>Date invalide, réessayez.</translation>
    </message>
</context>
<context>
    <name>ComparisonScreen</name>
    <message>
        <source>Mortgage Comparisons</source>
        <translation>Comparaisons hypothécaires</translation>
    </message>
    <message>
        <source> Principal amount of    mortgage.</source>
        <translation> Capital du prêt hypothécaire.</translation>
    </message>
    <message>
        <source> Annual interest          rate(%)</source>
        <translation> Taux d&apos;intérêt          annuel (%)</translation>
    </message>
    <message>
        <source> Amortization period    in years.</source>
        <translation> Amortissement en années.</translation>
    </message>
    <message>
        <source>To change any of the pre-programmed numbers click on the yellow box and type in your own. Read &apos;How to Use Programs&apos; for greater detail.</source>
        <translation>Pour changer un nombre préprogrammé, cliquez sur la case jaune et tapez le vôtre. Lisez «&#xa0;Mode d&apos;emploi&#xa0;» pour plus de détails.</translation>
    </message>
    <message>
        <source>If Additional Payments are used in a calculation a * will appear before the year number in Retired at End of Year column.  Year and Amounts with the row number where they were used are shown in lower grid.</source>
        <translation>Si des versements supplémentaires servent au calcul, un * précède l&apos;année dans la colonne de l&apos;année du dernier versement.  L&apos;année et les montants, avec la ligne où ils ont servi, figurent dans la grille du bas.</translation>
    </message>
    <message>
        <source>100,000.00</source>
        <translation>100&#xa0;000,00</translation>
    </message>
    <message>
        <source>         10%</source>
        <translation>         10&#xa0;%</translation>
    </message>
    <message>
        <source>          25</source>
        <translation>          25</translation>
    </message>
    <message>
        <source>Click down arrow to select different periods.</source>
        <translation>Cliquez sur la flèche pour choisir une autre capitalisation.</translation>
    </message>
    <message>
        <source>American = Monthly.  Canadian = Semi-Annual.</source>
        <translation>Américain = mensuelle.  Canadien = semestrielle.</translation>
    </message>
    <message>
        <source>Click down arrow to select different payment frequencies.</source>
        <translation>Cliquez sur la flèche pour choisir une autre fréquence des versements.</translation>
    </message>
    <message>
        <source>Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + Interest. Mortgage retired earlier.</source>
        <translation>Versements accélérés&#xa0;: 26 versements par année au lieu de 12, chacun la moitié du versement mensuel (capital + intérêts). Le prêt est remboursé plus tôt.</translation>
    </message>
    <message>
        <source>Click &apos;Additional Payments&apos;. Type year number, amount of payment. &apos;OK&apos; accepts all changes, &apos;Erase all&apos; sets all cells to 0. Effects all calculations unless Amortization changed or &apos;Erase all&apos;. Amounts added at start of that year to Principal Payment.</source>
        <translation>Cliquez sur «&#xa0;Versements suppl.&#xa0;». Tapez le numéro de l&apos;année et le montant. «&#xa0;OK&#xa0;» accepte les changements, «&#xa0;Tout effacer&#xa0;» remet toutes les cases à 0. S&apos;applique à tous les calculs, sauf si l&apos;amortissement change ou après «&#xa0;Tout effacer&#xa0;». Les montants s&apos;ajoutent au capital au début de l&apos;année.</translation>
    </message>
    <message>
        <source> Days     in year.</source>
        <translation> Jours par an.</translation>
    </message>
    <message>
        <source> Interest        rate factor.</source>
        <translation> Facteur du taux d&apos;intérêt.</translation>
    </message>
    <message>
        <source> Interest compound     periods per year.</source>
        <translation> Capitalisation des intérêts par année.</translation>
    </message>
    <message>
        <source> Frequency and type   of each payment.</source>
        <translation> Fréquence et type des versements.</translation>
    </message>
    <message>
        <source>&amp;Additional Payments</source>
        <translation>&amp;Versements suppl.</translation>
    </message>
    <message>
        <source>Comparison table</source>
        <translation>Tableau de comparaison</translation>
    </message>
    <message>
        <source>*  Additional  Payments  Applied</source>
        <translation>*  Versements  supplémentaires  appliqués</translation>
    </message>
    <message>
        <source>Additional payments applied</source>
        <translation>Versements supplémentaires appliqués</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Retour au &amp;menu</translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Renewals</source>
        <translation>Re&amp;nouvellements</translation>
    </message>
    <message>
        <source>Renewals in force</source>
        <translation>Renouvellements en vigueur</translation>
    </message>
    <message>
        <source>Term figures</source>
        <translation>Chiffres du terme</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>No Data to work with. Calculate.</source>
        <translation>Aucune donnée à traiter. Calculez.</translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>Input Date</source>
        <translation>Saisir la date</translation>
    </message>
    <message>
        <source> Type in the date of  the first payment.</source>
        <translation> Tapez la date du premier versement.</translation>
    </message>
    <message>
        <source>Type in the date of the first payment.</source>
        <translation>Tapez la date du premier versement.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Entry error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Not a valid date, try again. </source>
        <translation>Date invalide, réessayez. </translation>
    </message>
</context>
<context>
    <name>EntryFields</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>PlanKeeper</name>
    <message>
        <source> Keep this screen in a file (Ctrl+S), or open one kept before (Ctrl+O).</source>
        <translation> Gardez cet écran dans un fichier (Ctrl+S) ou ouvrez-en un (Ctrl+O).</translation>
    </message>
    <message>
        <source>Sav&amp;e Plan...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Open Plan...</source>
        <translation>&amp;Ouvrir un plan...</translation>
    </message>
    <message>
        <source>Save what this screen holds as a plan (Ctrl+S saves to the plan&apos;s own file)</source>
        <translation>Enregistrer le contenu de cet écran comme plan (Ctrl+S l&apos;enregistre dans le fichier du plan)</translation>
    </message>
    <message>
        <source>Open a saved loan or comparison (Ctrl+O)</source>
        <translation>Ouvrir un prêt ou une comparaison enregistrés (Ctrl+O)</translation>
    </message>
    <message>
        <source> Plan: </source>
        <translation> Plan&#xa0;: </translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>No Data to work with. Calculate.</source>
        <translation>Aucune donnée à traiter. Calculez.</translation>
    </message>
</context>
<context>
    <name>PrePay</name>
    <message>
        <source>Additional Payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>Year Number</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Amount of Payment</source>
        <translation>Montant du versement</translation>
    </message>
    <message>
        <source>Additional payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Erase all</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source> Year number does not exist.</source>
        <translation> Ce numéro d&apos;année n&apos;existe pas.</translation>
    </message>
    <message>
        <source> Must have a valid year number.</source>
        <translation> Il faut un numéro d&apos;année valide.</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <source>Quick &amp;Help</source>
        <translation>Aide &amp;rapide</translation>
    </message>
    <message>
        <source>Close &amp;Help</source>
        <translation>Fe&amp;rmer l&apos;aide</translation>
    </message>
</context>
<context>
    <name>Renewals</name>
    <message>
        <source>Type a new rate, a payment increase, or both.</source>
        <translation>Tapez un nouveau taux, une hausse du versement, ou les deux.</translation>
    </message>
    <message>
        <source>Renewals</source>
        <translation>Renouvellements</translation>
    </message>
    <message>
        <source> Term in years (renewal after):</source>
        <translation> Renouveler après (années)&#xa0;:</translation>
    </message>
    <message>
        <source>Term in years (renewal after):</source>
        <translation>Renouveler après (années)&#xa0;:</translation>
    </message>
    <message>
        <source> Year</source>
        <translation> Année</translation>
    </message>
    <message>
        <source> New rate %</source>
        <translation> Nouveau taux</translation>
    </message>
    <message>
        <source> Raise payment %</source>
        <translation> Hausse (%)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>New rate %</source>
        <translation>Nouveau taux %</translation>
    </message>
    <message>
        <source>Raise payment %</source>
        <translation>Hausse du versement %</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Rate changes and payment increases</source>
        <translation>Changements de taux et hausses de versement</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Erase o&amp;ne</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>&amp;Erase all</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Solve</name>
    <message>
        <source>&amp;Principal for a payment</source>
        <translation>&amp;Capital pour un versement</translation>
    </message>
    <message>
        <source>&amp;Lump sum to pay off by a year</source>
        <translation>Versement &amp;forfaitaire pour rembourser d&apos;ici une année</translation>
    </message>
    <message>
        <source>&amp;Raise to pay off by a year</source>
        <translation>&amp;Hausse pour rembourser d&apos;ici une année</translation>
    </message>
    <message>
        <source>Ra&amp;te for a payment</source>
        <translation>&amp;Taux pour un versement</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source> Answer the loan backwards for:</source>
        <translation> Calculer à rebours&#xa0;:</translation>
    </message>
    <message>
        <source> Payment:</source>
        <translation> Versement&#xa0;:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Versement&#xa0;:</translation>
    </message>
    <message>
        <source> Paid off by year:</source>
        <translation> Remboursé d&apos;ici l&apos;année&#xa0;:</translation>
    </message>
    <message>
        <source>Paid off by year:</source>
        <translation>Remboursé d&apos;ici l&apos;année&#xa0;:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Use Answer</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Put the answer in the screen and calculate</source>
        <translation>Mettre la réponse dans l&apos;écran et calculer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
</context>
<context>
    <name>TableScreens</name>
    <message>
        <source>Mortgage Tables</source>
        <translation>Tableaux hypothécaires</translation>
    </message>
    <message>
        <source> Days      in year.</source>
        <translation> Jours par an.</translation>
    </message>
    <message>
        <source> No. of years to  final payment.</source>
        <translation> Années avant la fin du prêt.</translation>
    </message>
    <message>
        <source> Total paid over   life of mortgage</source>
        <translation> Total versé sur la durée du prêt</translation>
    </message>
    <message>
        <source> Total interest    savings.</source>
        <translation> Économie d&apos;intérêts totale.</translation>
    </message>
    <message>
        <source> Principal amount of    mortgage.</source>
        <translation> Capital du prêt hypothécaire.</translation>
    </message>
    <message>
        <source> Annual interest          rate %</source>
        <translation> Taux d&apos;intérêt          annuel %</translation>
    </message>
    <message>
        <source> Amortization period    in years.</source>
        <translation> Amortissement en années.</translation>
    </message>
    <message>
        <source>To change any pre-programmed number, click on yellow box, type in your own, then &apos;Calculate&apos;. Results shown in white cells.  Read &apos;How to Use Programs&apos; for details.</source>
        <translation>Pour changer un nombre préprogrammé, cliquez sur la case jaune, tapez le vôtre, puis «&#xa0;Calculer&#xa0;». Résultats dans les cases blanches.  Détails&#xa0;: «&#xa0;Mode d&apos;emploi&#xa0;».</translation>
    </message>
    <message>
        <source>100,000.00</source>
        <translation>100&#xa0;000,00</translation>
    </message>
    <message>
        <source>         10%</source>
        <translation>         10&#xa0;%</translation>
    </message>
    <message>
        <source>          25</source>
        <translation>          25</translation>
    </message>
    <message>
        <source>Click down arrow to select different compound interest periods.</source>
        <translation>Cliquez sur la flèche pour choisir une autre capitalisation des intérêts.</translation>
    </message>
    <message>
        <source>American = Monthly.  Canadian = Semi-Annual.</source>
        <translation>Américain = mensuelle.  Canadien = semestrielle.</translation>
    </message>
    <message>
        <source>Click down arrow to select different payment frequencies.</source>
        <translation>Cliquez sur la flèche pour choisir une autre fréquence des versements.</translation>
    </message>
    <message>
        <source>Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + Interest. Mortgage retired earlier.</source>
        <translation>Versements accélérés&#xa0;: 26 versements par année au lieu de 12, chacun la moitié du versement mensuel (capital + intérêts). Le prêt est remboursé plus tôt.</translation>
    </message>
    <message>
        <source>Select option to show all payments or just the annual table.</source>
        <translation>Choisissez d&apos;afficher tous les versements ou seulement le tableau annuel.</translation>
    </message>
    <message>
        <source>Click &apos;View Payment Dates&apos; to show dates, toggles to &apos;View Payment No.&apos; for numbers.</source>
        <translation>«&#xa0;Afficher les dates&#xa0;» montre les dates, puis «&#xa0;Afficher les numéros&#xa0;» les numéros.</translation>
    </message>
    <message>
        <source>Click &apos;Additional Payments&apos;. Type year number, amount of payment. &apos;OK&apos; accepts all changes, &apos;Erase all&apos; sets all cells to 0. Effects all calculations unless Amortization changed or &apos;Erase all&apos;. Amounts added at start of that year to Principal Payment.</source>
        <translation>Cliquez sur «&#xa0;Versements suppl.&#xa0;». Tapez le numéro de l&apos;année et le montant. «&#xa0;OK&#xa0;» accepte les changements, «&#xa0;Tout effacer&#xa0;» remet toutes les cases à 0. S&apos;applique à tous les calculs, sauf si l&apos;amortissement change ou après «&#xa0;Tout effacer&#xa0;». Les montants s&apos;ajoutent au capital au début de l&apos;année.</translation>
    </message>
    <message>
        <source>Personal Loan Tables</source>
        <translation>Tableaux de prêt personnel</translation>
    </message>
    <message>
        <source> Days in   year.</source>
        <translation> Jours par an.</translation>
    </message>
    <message>
        <source> No. months to   final payment.</source>
        <translation> Mois avant la fin du prêt.</translation>
    </message>
    <message>
        <source> Total paid over   life of the loan.</source>
        <translation> Total versé sur la durée du prêt.</translation>
    </message>
    <message>
        <source> Total interest      savings.</source>
        <translation> Économie d&apos;intérêts totale.</translation>
    </message>
    <message>
        <source> Principal amount of    the loan.</source>
        <translation> Capital du prêt.</translation>
    </message>
    <message>
        <source> Annual interest          rate %.</source>
        <translation> Taux d&apos;intérêt          annuel %.</translation>
    </message>
    <message>
        <source> Payback period of     the loan in months.</source>
        <translation> Remboursement en mois.</translation>
    </message>
    <message>
        <source>                          How to use for Car, Consumer or Personal loans.</source>
        <translation>                    Mode d&apos;emploi pour les prêts auto, à la consommation ou personnels.</translation>
    </message>
    <message>
        <source>10,000.00</source>
        <translation>10&#xa0;000,00</translation>
    </message>
    <message>
        <source>          60</source>
        <translation>          60</translation>
    </message>
    <message>
        <source>Monthly.   Almost all Loans are based on monthly compounding.</source>
        <translation>Mensuelle.   Presque tous les prêts ont une capitalisation mensuelle.</translation>
    </message>
    <message>
        <source>Monthly.   Normally all Loans are based on one payment each month during the</source>
        <translation>Mensuel.   Normalement, tous les prêts prévoient un versement par mois pendant la</translation>
    </message>
    <message>
        <source>               payback period.</source>
        <translation>               durée du remboursement.</translation>
    </message>
    <message>
        <source> All.         Select option to show all payments or just the annual table.</source>
        <translation> Tous.       Choisissez d&apos;afficher tous les versements ou seulement le tableau annuel.</translation>
    </message>
    <message>
        <source>Normally financial institutions do not allow additional payments. Use if allowed.</source>
        <translation>Les prêteurs refusent en général les versements supplémentaires; à utiliser si permis.</translation>
    </message>
    <message>
        <source>&amp;View Payment dates</source>
        <translation>&amp;Afficher les dates</translation>
    </message>
    <message>
        <source>&amp;View Payment No.</source>
        <translation>&amp;Afficher les numéros</translation>
    </message>
    <message>
        <source> Interest rate  factor.</source>
        <translation> Facteur du taux d&apos;intérêt.</translation>
    </message>
    <message>
        <source> No. of payments  each year.</source>
        <translation> Versements par année.</translation>
    </message>
    <message>
        <source> Principal+Interest  payment.</source>
        <translation> Versement capital + intérêts.</translation>
    </message>
    <message>
        <source> Interest compound     periods per year.</source>
        <translation> Capitalisation des intérêts par année.</translation>
    </message>
    <message>
        <source> Frequency and type   of each payment.</source>
        <translation> Fréquence et type des versements.</translation>
    </message>
    <message>
        <source> Show Payments.</source>
        <translation> Versements affichés.</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>&amp;Additional Payments</source>
        <translation>&amp;Versements suppl.</translation>
    </message>
    <message>
        <source>Payment table</source>
        <translation>Tableau des versements</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Retour au &amp;menu</translation>
    </message>
    <message>
        <source> To &amp;Printer</source>
        <translation> &amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Renewals</source>
        <translation>Re&amp;nouvellements</translation>
    </message>
    <message>
        <source>Term figures</source>
        <translation>Chiffres du terme</translation>
    </message>
    <message>
        <source>So&amp;lve...</source>
        <translation>Réso&amp;udre...</translation>
    </message>
    <message>
        <source>Answer the loan backwards: the principal or rate for a payment, the lump sum or raise to pay it off by a year</source>
        <translation>Calculer le prêt à rebours&#xa0;: le capital ou le taux pour un versement, le versement forfaitaire ou la hausse pour le solder d&apos;ici une année</translation>
    </message>
    <message>
        <source>&amp;Break the Term...</source>
        <translation>Rompre le &amp;terme...</translation>
    </message>
    <message>
        <source>  Payment   No.  Year</source>
        <translation> N° du versement  Année</translation>
    </message>
    <message>
        <source> Year Number</source>
        <translation> Année</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>What breaking the term would cost</source>
        <translation>Ce que coûterait la rupture du terme</translation>
    </message>
    <message>
        <source>Give the loan a term under Renewals first</source>
        <translation>Donnez d&apos;abord un terme au prêt dans Renouvellements</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>No Data to work with. Calculate.</source>
        <translation>Aucune donnée à traiter. Calculez.</translation>
    </message>
</context>
</TS>
