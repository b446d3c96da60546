<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>Affordability</name>
    <message>
        <source>GDS</source>
        <translation>ABD</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>ATD</translation>
    </message>
    <message>
        <source>GDS and TDS</source>
        <translation>ABD et ATD</translation>
    </message>
    <message>
        <source>Qualifying rate</source>
        <translation>Taux admissible</translation>
    </message>
    <message>
        <source>Maximum mortgage</source>
        <translation>Prêt hypothécaire maximal</translation>
    </message>
    <message>
        <source>Binding ratio</source>
        <translation>Ratio déterminant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Maximum price</source>
        <translation>Prix maximal</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Qualifies</source>
        <translation>Admissible</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Minimum down payment</source>
        <translation>Mise de fonds minimale</translation>
    </message>
    <message>
        <source>Loan to value</source>
        <translation>Ratio prêt-valeur</translation>
    </message>
    <message>
        <source>Premium rate</source>
        <translation>Taux de prime</translation>
    </message>
    <message>
        <source>Premium</source>
        <translation>Prime d&apos;assurance</translation>
    </message>
    <message>
        <source>Premium&apos;s sales tax</source>
        <translation>Taxe sur la prime</translation>
    </message>
    <message>
        <source>Total loan</source>
        <translation>Prêt total</translation>
    </message>
    <message>
        <source>Qualifying payment</source>
        <translation>Versement admissible</translation>
    </message>
    <message>
        <source>Payment at the contract rate</source>
        <translation>Versement au taux contractuel</translation>
    </message>
    <message>
        <source>Rules as of</source>
        <translation>Règles en vigueur le</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Valeur (%1)</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Rangée </translation>
    </message>
    <message>
        <source>Mortgage Comparisons</source>
        <translation>Comparaisons hypothécaires</translation>
    </message>
    <message>
        <source> Total mortgage interest paid</source>
        <translation> Total des intérêts hypothécaires payés</translation>
    </message>
</context>
<context>
    <name>Compounding</name>
    <message>
        <source>      Monthly</source>
        <translation>    Mensuelle</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>    Bimonthly</source>
        <translation> Bimestrielle</translation>
    </message>
    <message>
        <source>Bi-Monthly</source>
        <translation>Bimestrielle</translation>
    </message>
    <message>
        <source>    Quarterly</source>
        <translation>Trimestrielle</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrielle</translation>
    </message>
    <message>
        <source>   Semiannual</source>
        <translation> Semestrielle</translation>
    </message>
    <message>
        <source>Semi-Annual</source>
        <translation>Semestrielle</translation>
    </message>
    <message>
        <source>       Annual</source>
        <translation>     Annuelle</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Annuelle</translation>
    </message>
</context>
<context>
    <name>DayCount</name>
    <message>
        <source>365 Normal</source>
        <translation>365 normal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>normal</translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>      Monthly</source>
        <translation>      Mensuel</translation>
    </message>
    <message>
        <source>  Semimonthly</source>
        <translation>    Bimensuel</translation>
    </message>
    <message>
        <source>      2 Weeks</source>
        <translation>   2 semaines</translation>
    </message>
    <message>
        <source>      1 Week</source>
        <translation>    1 semaine</translation>
    </message>
    <message>
        <source> Biweekly(Acc)</source>
        <translation> 2 sem. (acc.)</translation>
    </message>
    <message>
        <source>   Weekly(Acc)</source>
        <translation> 1 sem. (acc.)</translation>
    </message>
    <message>
        <source>1m  </source>
        <translation>1m  </translation>
    </message>
    <message>
        <source>sm  </source>
        <translation>bm  </translation>
    </message>
    <message>
        <source>2wk </source>
        <translation>2s  </translation>
    </message>
    <message>
        <source>1wk </source>
        <translation>1s  </translation>
    </message>
    <message>
        <source>b(a)</source>
        <translation>2sa </translation>
    </message>
    <message>
        <source>w(a)</source>
        <translation>1sa </translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>Personal Loan balance at start of each Year</source>
        <translation>Solde du prêt personnel au début de chaque année</translation>
    </message>
    <message>
        <source>Mortgage balance at start of each Year</source>
        <translation>Solde du prêt hypothécaire au début de chaque année</translation>
    </message>
    <message>
        <source>Rate changed in year %1</source>
        <translation>Taux modifié à l&apos;année %1</translation>
    </message>
    <message>
        <source>Rate changed in years %1</source>
        <translation>Taux modifié aux années %1</translation>
    </message>
</context>
<context>
    <name>Penalty</name>
    <message>
        <source>Interest-rate differential</source>
        <translation>Différentiel de taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Three months&apos; interest</source>
        <translation>Trois mois d&apos;intérêts</translation>
    </message>
    <message>
        <source>Balance after payment %1</source>
        <translation>Solde après le versement %1</translation>
    </message>
    <message>
        <source>Contract rate</source>
        <translation>Taux contractuel</translation>
    </message>
    <message>
        <source>Comparison rate</source>
        <translation>Taux de comparaison</translation>
    </message>
    <message>
        <source>Payments left in term</source>
        <translation>Versements restants (terme)</translation>
    </message>
    <message>
        <source>Months left in term</source>
        <translation>Mois restants (terme)</translation>
    </message>
    <message>
        <source>Rate for the term</source>
        <translation>Taux du terme</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Method that applies</source>
        <translation>Méthode applicable</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Pénalité</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Wrong entry, yearly income needed.</source>
        <translation>Entrée invalide, revenu annuel requis.</translation>
    </message>
    <message>
        <source>Wrong entry, property tax below 0.</source>
        <translation>Entrée invalide, impôt foncier inférieur à 0.</translation>
    </message>
    <message>
        <source>Wrong entry, heating below 0.</source>
        <translation>Entrée invalide, chauffage inférieur à 0.</translation>
    </message>
    <message>
        <source>Wrong entry, condo fees below 0.</source>
        <translation>Entrée invalide, frais de copropriété inférieurs à 0.</translation>
    </message>
    <message>
        <source>Wrong entry, debt payments below 0.</source>
        <translation>Entrée invalide, versements des dettes inférieurs à 0.</translation>
    </message>
    <message>
        <source>Wrong entry, %1 Years limit.</source>
        <translation>Entrée invalide, limite de %1 ans.</translation>
    </message>
    <message>
        <source>Wrong entry, down payment below 0.</source>
        <translation>Entrée invalide, mise de fonds inférieure à 0.</translation>
    </message>
    <message>
        <source>Wrong entry, price needed.</source>
        <translation>Entrée invalide, prix requis.</translation>
    </message>
    <message>
        <source>Wrong entry, down payment above the price.</source>
        <translation>Entrée invalide, mise de fonds supérieure au prix.</translation>
    </message>
    <message>
        <source>Wrong entry, price too high for the down payment.</source>
        <translation>Entrée invalide, prix trop élevé pour la mise de fonds.</translation>
    </message>
    <message>
        <source>Wrong entry, %1 Years insured only for a first-time buyer or a new home.</source>
        <translation>Entrée invalide, %1 ans assurés seulement pour un premier acheteur ou un logement neuf.</translation>
    </message>
    <message>
        <source>12 row limit.</source>
        <translation>Limite de 12 rangées.</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Entrée invalide, réessayez</translation>
    </message>
    <message>
        <source>Wrong entry, %1 Month limit.</source>
        <translation>Entrée invalide, limite de %1 mois.</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Year must be a whole number from %1 to %2.</source>
        <translation>L&apos;année doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Year %1 is beyond the amortization period of %2.</source>
        <translation>L&apos;année %1 dépasse la période d&apos;amortissement de %2.</translation>
    </message>
    <message>
        <source>A term needs an amortization period of at least 1 year.</source>
        <translation>Un terme exige une période d&apos;amortissement d&apos;au moins 1 an.</translation>
    </message>
    <message>
        <source>Term must be a whole number of years from 1 to %1.</source>
        <translation>Le terme doit être un nombre entier d&apos;années de 1 à %1.</translation>
    </message>
    <message>
        <source>Year %1 already has a rate change.</source>
        <translation>L&apos;année %1 a déjà un changement de taux.</translation>
    </message>
    <message>
        <source>Rate must be a number above 0 and at most 100.</source>
        <translation>Le taux doit être un nombre supérieur à 0 et d&apos;au plus 100.</translation>
    </message>
    <message>
        <source>Year %1 already has a payment increase.</source>
        <translation>L&apos;année %1 a déjà une hausse du versement.</translation>
    </message>
    <message>
        <source>Increase must be from 0.01 to 100 percent.</source>
        <translation>La hausse doit être de 0,01 à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>The payment must be above 0.</source>
        <translation>Le versement doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The loan has no whole year to be paid off by.</source>
        <translation>Le prêt ne compte aucune année complète où être remboursé.</translation>
    </message>
    <message>
        <source>The year must be a whole number from 1 to %1.</source>
        <translation>L&apos;année doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>No additional payment a year of at most %1 pays the loan off by year %2.</source>
        <translation>Aucun versement supplémentaire annuel d&apos;au plus %1 ne rembourse le prêt d&apos;ici l&apos;année %2.</translation>
    </message>
    <message>
        <source>No payment increase a year of at most 100 percent pays the loan off by year %1.</source>
        <translation>Aucune hausse annuelle du versement d&apos;au plus 100&#xa0;% ne rembourse le prêt d&apos;ici l&apos;année %1.</translation>
    </message>
    <message>
        <source>No principal has a payment that small.</source>
        <translation>Aucun capital n&apos;a un versement aussi petit.</translation>
    </message>
    <message>
        <source>The payment carries more than the largest principal.</source>
        <translation>Le versement dépasse celui du plus grand capital possible.</translation>
    </message>
    <message>
        <source>The payment does not repay the principal over the amortization even at 0.001 percent.</source>
        <translation>Le versement ne rembourse pas le capital sur la période d&apos;amortissement, même à 0,001&#xa0;%.</translation>
    </message>
    <message>
        <source>The payment is above the loan&apos;s payment at 100 percent.</source>
        <translation>Le versement dépasse celui du prêt à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Breaking the term needs a term.</source>
        <translation>Rompre le terme exige un terme.</translation>
    </message>
    <message>
        <source>The date is before the first payment.</source>
        <translation>La date précède le premier versement.</translation>
    </message>
    <message>
        <source>The term has ended by that date.</source>
        <translation>Le terme est terminé à cette date.</translation>
    </message>
    <message>
        <source>The comparison rate must be above 0 and at most 100.</source>
        <translation>Le taux de comparaison doit être supérieur à 0 et d&apos;au plus 100.</translation>
    </message>
    <message>
        <source>The payment number must be from 1 to %1.</source>
        <translation>Le numéro du versement doit être de 1 à %1.</translation>
    </message>
    <message>
        <source>The loan is paid off by payment %1.</source>
        <translation>Le prêt est remboursé au versement %1.</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source> Affordability</source>
        <translation> Capacité d&apos;emprunt</translation>
    </message>
    <message>
        <source>The household and the home, as entered</source>
        <translation>Le ménage et la maison, tels que saisis</translation>
    </message>
    <message>
        <source>Gross yearly household income</source>
        <translation>Revenu brut annuel du ménage</translation>
    </message>
    <message>
        <source>Yearly property tax</source>
        <translation>Impôt foncier annuel</translation>
    </message>
    <message>
        <source>Monthly heating</source>
        <translation>Chauffage mensuel</translation>
    </message>
    <message>
        <source>Monthly condominium fees</source>
        <translation>Frais de copropriété mensuels</translation>
    </message>
    <message>
        <source>Other monthly debt payments</source>
        <translation>Autres dettes, versements mensuels</translation>
    </message>
    <message>
        <source>Contract interest rate</source>
        <translation>Taux d&apos;intérêt contractuel</translation>
    </message>
    <message>
        <source>Amortization period in years</source>
        <translation>Période d&apos;amortissement (ans)</translation>
    </message>
    <message>
        <source>Interest compounding</source>
        <translation>Capitalisation des intérêts</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Mise de fonds</translation>
    </message>
    <message>
        <source>Price of the home</source>
        <translation>Prix de la maison</translation>
    </message>
    <message>
        <source>none entered</source>
        <translation>non saisi</translation>
    </message>
    <message>
        <source>Province or territory</source>
        <translation>Province ou territoire</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>First-time buyer</source>
        <translation>Premier acheteur</translation>
    </message>
    <message>
        <source>Newly built home</source>
        <translation>Construction neuve</translation>
    </message>
    <message>
        <source>What a lender would lend</source>
        <translation>Ce qu&apos;un prêteur prêterait</translation>
    </message>
    <message>
        <source>Debt service ratios are judged at the qualifying rate. A lender&apos;s own policy,</source>
        <translation>Les ratios ABD et ATD sont évalués au taux admissible. La politique du prêteur,</translation>
    </message>
    <message>
        <source>the household&apos;s credit score and the costs of closing are not known here.</source>
        <translation>la cote de crédit du ménage et les frais de clôture ne sont pas connus ici.</translation>
    </message>
    <message>
        <source> Mortgage Comparisons</source>
        <translation> Comparaisons hypothécaires</translation>
    </message>
    <message>
        <source>Row       Amorti- Retired Number    Amount    Annual    Principal   Total</source>
        <translation>Rangée    Amor-   Fin     Nombre    Montant   Taux      Versement   Total</translation>
    </message>
    <message>
        <source>Compound  zation  at end  Annual    of        Interest  + Interest  Interest</source>
        <translation>Capit.    tisse-  du prêt de verse- du prêt   d&apos;intérêt capital +   des</translation>
    </message>
    <message>
        <source>Frequency Period  of Year Payments  Mortgage  Rate      Payment     Payment</source>
        <translation>Fréquence ment    (année) ments/an  hypoth.   annuel    intérêts    intérêts</translation>
    </message>
    <message>
        <source>Figures at the End of the Term</source>
        <translation>Chiffres à la fin du terme</translation>
    </message>
    <message>
        <source>Row  Term              Balance at  Interest paid Principal paid   Payment at</source>
        <translation>No   Terme               Solde en       Intérêts        Capital    Versement</translation>
    </message>
    <message>
        <source>                      end of term        in term        in term  end of term</source>
        <translation>                     fin de terme  payés (terme)   payé (terme) fin de terme</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source> Type in one line header information.</source>
        <translation> Tapez l&apos;en-tête (une seule ligne).</translation>
    </message>
    <message>
        <source>Type in one line header information.</source>
        <translation>Tapez l&apos;en-tête (une seule ligne).</translation>
    </message>
    <message>
        <source>Continue &amp;Printout</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Hallbrook personal loan table</source>
        <translation>Hallbrook - tableau du prêt personnel</translation>
    </message>
    <message>
        <source>Hallbrook mortgage table</source>
        <translation>Hallbrook - tableau du prêt hypothécaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source> No data to Print. Calculate.</source>
        <translation> Aucune donnée à imprimer. Calculez.</translation>
    </message>
    <message>
        <source>Hallbrook mortgage comparisons</source>
        <translation>Hallbrook - comparaisons hypothécaires</translation>
    </message>
    <message>
        <source>Hallbrook affordability</source>
        <translation>Hallbrook - capacité d&apos;emprunt</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source> Mortgage Table</source>
        <translation> Tableau du prêt hypothécaire</translation>
    </message>
    <message>
        <source>Principal      Annual        Amortization   Interest           Frequency</source>
        <translation>Capital        Taux          Période        Périodes de        Fréquence</translation>
    </message>
    <message>
        <source>amount of      interest      period in      compounding        and type of</source>
        <translation>du prêt        d&apos;intérêt     d&apos;amortis-     capitalisation     et type de</translation>
    </message>
    <message>
        <source>mortgage.      rate(%).      years.         periods in year.   each payment</source>
        <translation>hypothécaire.  annuel&#xa0;(%).   sement (ans).  par année.         versement</translation>
    </message>
    <message>
        <source>Days   Interest    No. of     No. years  Principal   Total paid    Total of</source>
        <translation>Jours  Facteur     Nombre de  Années     Versement   Total versé   Total de</translation>
    </message>
    <message>
        <source>year   factor      each year  payment    payment     of mortgage   savings</source>
        <translation>année  d&apos;intérêt   par année  versement  intérêts    du prêt       d&apos;intérêts</translation>
    </message>
    <message>
        <source> Personal Loan Table</source>
        <translation> Tableau du prêt personnel</translation>
    </message>
    <message>
        <source>Principal      Annual        Length of      Interest           Frequency</source>
        <translation>Capital        Taux          Durée          Périodes de        Fréquence</translation>
    </message>
    <message>
        <source>amount of      interest      the loan       compounding        and type of</source>
        <translation>du prêt        d&apos;intérêt     du prêt        capitalisation     et type de</translation>
    </message>
    <message>
        <source>the loan.      rate(%).      in months.     periods in year.   each payment</source>
        <translation>personnel.     annuel&#xa0;(%).   en mois.       par année.         versement</translation>
    </message>
    <message>
        <source>Days   Interest    No. of     No. months Principal   Total paid    Total of</source>
        <translation>Jours  Facteur     Nombre de  Mois       Versement   Total versé   Total de</translation>
    </message>
    <message>
        <source>year   factor      each year  payment    payment     of the loan   savings</source>
        <translation>année  d&apos;intérêt   par année  versement  intérêts    du prêt       d&apos;intérêts</translation>
    </message>
    <message>
        <source>in     rate        payments   to final   + Interest  over life     interest</source>
        <translation>par    de taux     versements au dernier capital +   sur la durée  l&apos;économie</translation>
    </message>
    <message>
        <source> Payment    Interest   Principal     Remaining    Cumulative     Cumulative</source>
        <translation> Versement  Intérêts     Capital         Solde      Intérêts        Capital</translation>
    </message>
    <message>
        <source>   Date      Payment     Payment       Balance      Interest      Principal</source>
        <translation>   Date       versés   remboursé       restant       cumulés         cumulé</translation>
    </message>
    <message>
        <source>No. Year     Payment     Payment       Balance      Interest      Principal</source>
        <translation>No  Année     versés   remboursé       restant       cumulés         cumulé</translation>
    </message>
    <message>
        <source>  Year       Payment     Payment       Balance      Interest      Principal</source>
        <translation>  Année       versés   remboursé       restant       cumulés         cumulé</translation>
    </message>
    <message>
        <source>Renewals</source>
        <translation>Renouvellements</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Paid off in year %1</source>
        <translation>Soldé en année %1</translation>
    </message>
    <message>
        <source> Payment  Date</source>
        <translation> Versement  Date</translation>
    </message>
    <message>
        <source>  Payment   No.  Year</source>
        <translation>  Versement   No  Année</translation>
    </message>
    <message>
        <source> Payment  Year</source>
        <translation> Versement  Année</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Additional </source>
        <translation>Versements </translation>
    </message>
    <message>
        <source>Payments  </source>
        <translation>suppl.  </translation>
    </message>
    <message>
        <source>Applied  </source>
        <translation>appliqués  </translation>
    </message>
    <message>
        <source>Years  </source>
        <translation>Années  </translation>
    </message>
    <message>
        <source>Year  </source>
        <translation>Année  </translation>
    </message>
    <message>
        <source>Additional  Payments     Applied</source>
        <translation>Versements  supplémentaires  appliqués</translation>
    </message>
    <message>
        <source> Year   </source>
        <translation> Année  </translation>
    </message>
    <message>
        <source> Term of %1:  %2 %3   %4 %5</source>
        <translation> Terme de %1&#xa0;:  %2 %3   %4 %5</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>Rate changed to %1</source>
        <translation>Taux modifié à %1</translation>
    </message>
    <message>
        <source>Payment raised %1</source>
        <translation>Hausse du versement de %1</translation>
    </message>
    <message>
        <source>, payment raised %1</source>
        <translation>, hausse du versement de %1</translation>
    </message>
    <message>
        <source>: payment %1</source>
        <translation>&#xa0;: versement %1</translation>
    </message>
    <message>
        <source>Term of %1</source>
        <translation>Terme de %1</translation>
    </message>
    <message>
        <source>Year </source>
        <translation>Année </translation>
    </message>
    <message>
        <source>   rate changed to </source>
        <translation>   taux modifié à     </translation>
    </message>
    <message>
        <source>   payment raised   </source>
        <translation>   hausse du versement </translation>
    </message>
    <message>
        <source>Row %1: term of %2</source>
        <translation>Rangée %1&#xa0;: terme de %2</translation>
    </message>
    <message>
        <source>  Row  </source>
        <translation> Rangée</translation>
    </message>
    <message>
        <source>Interest Payment</source>
        <translation>Intérêts versés</translation>
    </message>
    <message>
        <source>Principal Payment</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>Solde restant</translation>
    </message>
    <message>
        <source>Cumulative Interest</source>
        <translation>Intérêts cumulés</translation>
    </message>
    <message>
        <source>Cumulative Principal</source>
        <translation>Capital cumulé</translation>
    </message>
    <message>
        <source>Balance at end of term</source>
        <translation>Solde en fin de terme</translation>
    </message>
    <message>
        <source>Interest paid in term</source>
        <translation>Intérêts payés (terme)</translation>
    </message>
    <message>
        <source>Principal paid in term</source>
        <translation>Capital payé (terme)</translation>
    </message>
    <message>
        <source>Payment at end of term</source>
        <translation>Versement fin de terme</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rangée</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terme</translation>
    </message>
    <message>
        <source>Row Compound Frequency</source>
        <translation>Rangée Capit. Fréquence</translation>
    </message>
    <message>
        <source>Amorti- zation Period</source>
        <translation>Amortis- sement</translation>
    </message>
    <message>
        <source>Retired at end of Year</source>
        <translation>Fin du prêt (année)</translation>
    </message>
    <message>
        <source>Number Annual Paymts</source>
        <translation>Verse- ments par an</translation>
    </message>
    <message>
        <source>  Amount     of    Mortgage</source>
        <translation>  Montant     du    prêt</translation>
    </message>
    <message>
        <source>Annual Interest Rate</source>
        <translation>Taux d&apos;intérêt annuel</translation>
    </message>
    <message>
        <source> Principal  + Interest  Payment</source>
        <translation> Versement  capital +  intérêts</translation>
    </message>
    <message>
        <source>Total     Interest  Payments</source>
        <translation>Total     des    intérêts</translation>
    </message>
    <message>
        <source>* Additional Payments Applied</source>
        <translation>* Versements supplémentaires appliqués</translation>
    </message>
</context>
<context>
    <name>Solve</name>
    <message>
        <source>year %1</source>
        <translation>l&apos;année %1</translation>
    </message>
    <message>
        <source>in year 1</source>
        <translation>en année 1</translation>
    </message>
    <message>
        <source>each year from 1 to %1</source>
        <translation>chaque année de 1 à %1</translation>
    </message>
    <message>
        <source>Principal for a payment of %1</source>
        <translation>Capital pour un versement de %1</translation>
    </message>
    <message>
        <source>Rate for a payment of %1</source>
        <translation>Taux pour un versement de %1</translation>
    </message>
    <message>
        <source>Additional payment %1 to pay off by %2</source>
        <translation>Versement supplémentaire %1 pour rembourser d&apos;ici %2</translation>
    </message>
    <message>
        <source>Payment increase each year from year 2 to pay off by %1</source>
        <translation>Hausse du versement chaque année dès l&apos;année 2 pour rembourser d&apos;ici %1</translation>
    </message>
    <message>
        <source>None needed</source>
        <translation>Aucun requis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
</TS>
