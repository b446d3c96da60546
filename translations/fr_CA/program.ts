<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not a whole number of years</source>
        <translation>%1 n&apos;est pas un nombre entier d&apos;années</translation>
    </message>
    <message>
        <source>%1 is not a rate in percent</source>
        <translation>%1 n&apos;est pas un taux en pourcentage</translation>
    </message>
    <message>
        <source>%1 is not an amount (digits and one point)</source>
        <translation>%1 n&apos;est pas un montant (des chiffres et un point)</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 n&apos;est pas un des choix&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>%1 n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>needs a file name</source>
        <translation>demande un nom de fichier</translation>
    </message>
    <message>
        <source>needs a value</source>
        <translation>demande une valeur</translation>
    </message>
    <message>
        <source>takes no value</source>
        <translation>ne prend aucune valeur</translation>
    </message>
    <message>
        <source>give the plan once</source>
        <translation>donnez le plan une seule fois</translation>
    </message>
    <message>
        <source>is required</source>
        <translation>est obligatoire</translation>
    </message>
    <message>
        <source>belongs to the penalty command</source>
        <translation>appartient à la commande penalty</translation>
    </message>
    <message>
        <source>unknown option %1 (try hallbrook --help)</source>
        <translation>option inconnue %1 (essayez hallbrook --help)</translation>
    </message>
    <message>
        <source>hallbrook: the output could not be written</source>
        <translation>hallbrook: la sortie n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>hallbrook: --pdf: cannot write in %1</source>
        <translation>hallbrook: --pdf: impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>hallbrook: --pdf: %1 could not be written</source>
        <translation>hallbrook: --pdf: %1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1: a table plan (run it with hallbrook schedule --plan)</source>
        <translation>%1&#xa0;: un plan de tableau (exécutez-le avec hallbrook schedule --plan)</translation>
    </message>
    <message>
        <source>%1: a comparison plan (run it with hallbrook compare --plan)</source>
        <translation>%1&#xa0;: un plan de comparaison (exécutez-le avec hallbrook compare --plan)</translation>
    </message>
    <message>
        <source>%1: an affordability plan (run it with hallbrook afford --plan)</source>
        <translation>%1&#xa0;: un plan de capacité d&apos;emprunt (exécutez-le avec hallbrook afford --plan)</translation>
    </message>
    <message>
        <source>%1: row %2: %3</source>
        <translation>%1&#xa0;: rangée %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: a plan cannot hold this loan: %2</source>
        <translation>%1&#xa0;: un plan ne peut contenir ce prêt&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: a plan cannot hold these entries: %2</source>
        <translation>%1&#xa0;: un plan ne peut contenir ces entrées&#xa0;: %2</translation>
    </message>
    <message>
        <source>comes after the command (hallbrook schedule|report|compare|solve|penalty ...)</source>
        <translation>vient après la commande (hallbrook schedule|report|compare|solve|penalty ...)</translation>
    </message>
    <message>
        <source>unknown command %1 (try hallbrook --help)</source>
        <translation>commande inconnue %1 (essayez hallbrook --help)</translation>
    </message>
    <message>
        <source>%1 is not an amount (digits and one point, at most %2)</source>
        <translation>%1 n&apos;est pas un montant (des chiffres et un point, au plus %2)</translation>
    </message>
    <message>
        <source>give either --years or --months, once</source>
        <translation>donnez --years ou --months, une seule fois</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not a date written yyyy-mm-dd</source>
        <translation>%1 n&apos;est pas une date écrite aaaa-mm-jj</translation>
    </message>
    <message>
        <source>%1 is not YEAR=AMOUNT (for example 3=5000)</source>
        <translation>%1 n&apos;est pas ANNÉE=MONTANT (par exemple 3=5000)</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse %1 caractères</translation>
    </message>
    <message>
        <source>belongs to the solve command</source>
        <translation>appartient à la commande solve</translation>
    </message>
    <message>
        <source>%1 is not a payment number</source>
        <translation>%1 n&apos;est pas un numéro de versement</translation>
    </message>
    <message>
        <source>%1 is not a year</source>
        <translation>%1 n&apos;est pas une année</translation>
    </message>
    <message>
        <source>belongs to the schedule and report commands (compare takes --plan and --format)</source>
        <translation>appartient aux commandes schedule et report (compare prend --plan et --format)</translation>
    </message>
    <message>
        <source>give the term once</source>
        <translation>donnez le terme une seule fois</translation>
    </message>
    <message>
        <source>%1 is not YEAR=RATE (for example 6=7.25)</source>
        <translation>%1 n&apos;est pas ANNÉE=TAUX (par exemple 6=7.25)</translation>
    </message>
    <message>
        <source>%1 is not YEAR=PERCENT (for example 2=10)</source>
        <translation>%1 n&apos;est pas ANNÉE=POURCENT (par exemple 2=10)</translation>
    </message>
    <message>
        <source>is required (%1)</source>
        <translation>est obligatoire (%1)</translation>
    </message>
    <message>
        <source>belongs to solve --for lump-sum or raise</source>
        <translation>appartient à solve --for lump-sum ou raise</translation>
    </message>
    <message>
        <source>belongs to solve --for principal or rate</source>
        <translation>appartient à solve --for principal ou rate</translation>
    </message>
    <message>
        <source>belongs to the schedule command</source>
        <translation>appartient à la commande schedule</translation>
    </message>
    <message>
        <source>(or --months) is required</source>
        <translation>(ou --months) est obligatoire</translation>
    </message>
    <message>
        <source>belongs to the report command</source>
        <translation>appartient à la commande report</translation>
    </message>
    <message>
        <source>rate change in year %1: %2</source>
        <translation>changement de taux à l&apos;année %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>payment increase in year %1: %2</source>
        <translation>hausse du versement à l&apos;année %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>term %1: %2</source>
        <translation>terme %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the year must be 1 to %2</source>
        <translation>%1&#xa0;: l&apos;année doit être de 1 à %2</translation>
    </message>
    <message>
        <source>additional payment %1: the year must be 1 to %2</source>
        <translation>versement supplémentaire %1&#xa0;: l&apos;année doit être de 1 à %2</translation>
    </message>
    <message>
        <source>is required (the term to break)</source>
        <translation>est obligatoire (le terme à rompre)</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>Term in years</source>
        <translation>Terme en années</translation>
    </message>
    <message>
        <source>Rate change in year %1</source>
        <translation>Changement de taux, année %1</translation>
    </message>
    <message>
        <source>Payment increase in year %1</source>
        <translation>Hausse du versement, année %1</translation>
    </message>
    <message>
        <source>Personal loan</source>
        <translation>Prêt personnel</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <source>Principal amount</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Annual interest rate %</source>
        <translation>Taux d&apos;intérêt annuel (%)</translation>
    </message>
    <message>
        <source>Payback period in months</source>
        <translation>Durée de remboursement en mois</translation>
    </message>
    <message>
        <source>Amortization period in years</source>
        <translation>Période d&apos;amortissement en années</translation>
    </message>
    <message>
        <source>Interest compound periods</source>
        <translation>Capitalisation des intérêts</translation>
    </message>
    <message>
        <source>Frequency and type of payment</source>
        <translation>Fréquence et type de versement</translation>
    </message>
    <message>
        <source>Days in year</source>
        <translation>Jours dans l&apos;année</translation>
    </message>
    <message>
        <source>Interest rate factor</source>
        <translation>Facteur du taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>No. of payments each year</source>
        <translation>Nombre de versements par année</translation>
    </message>
    <message>
        <source>No. months to final payment</source>
        <translation>Mois jusqu&apos;au dernier versement</translation>
    </message>
    <message>
        <source>No. of years to final payment</source>
        <translation>Années jusqu&apos;au dernier versement</translation>
    </message>
    <message>
        <source>Principal+Interest payment</source>
        <translation>Versement capital et intérêts</translation>
    </message>
    <message>
        <source>Total paid over life of the loan</source>
        <translation>Total versé sur la durée du prêt</translation>
    </message>
    <message>
        <source>Total paid over life of mortgage</source>
        <translation>Total versé sur la durée du prêt</translation>
    </message>
    <message>
        <source>Total interest savings</source>
        <translation>Économie d&apos;intérêts totale</translation>
    </message>
    <message>
        <source>Row %1: term of %2</source>
        <translation>Rangée %1&#xa0;: terme de %2</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Usage:
  hallbrook                      start the calculator&apos;s windows
  hallbrook FILE.hallbrook       start the windows with that plan open
  hallbrook schedule LOAN [--view all|annual] [--first-payment yyyy-mm-dd]
                      [--extra YEAR=AMOUNT ...] [--term YEARS] [--renew YEAR=RATE ...]
                      [--raise YEAR=PERCENT ...] [--format text|csv] [--save-plan FILE]
  hallbrook report LOAN [the schedule options] --pdf FILE [--header TEXT]
                      [--paper letter|a4]
  hallbrook compare --plan FILE [--format text|csv]
  hallbrook solve LOAN --for principal|rate --payment AMOUNT [the schedule options]
  hallbrook solve LOAN --for lump-sum|raise --pay-off-in YEAR [the schedule options]
  hallbrook penalty LOAN --term YEARS --after N --comparison-rate PERCENT [--variable]
                      [the schedule options]
  hallbrook afford --income N --property-tax N --heating N --condo-fees N --debts N
                      --rate R --years Y [--compounding C] [--down N] [--price N]
                      [--province XX] [--first-time|--new-build] [--format text|csv]
                      [--plan FILE] [--save-plan FILE]
  hallbrook --help | --version

</source>
        <translation>Utilisation&#xa0;:
  hallbrook                      ouvre les fenêtres du calculateur
  hallbrook FICHIER.hallbrook    ouvre les fenêtres avec ce plan
  hallbrook schedule PRÊT [--view all|annual] [--first-payment aaaa-mm-jj]
                      [--extra ANNÉE=MONTANT ...] [--term ANS] [--renew ANNÉE=TAUX ...]
                      [--raise ANNÉE=POURCENT ...] [--format text|csv] [--save-plan FICHIER]
  hallbrook report PRÊT [les options de schedule] --pdf FICHIER [--header TEXTE]
                      [--paper letter|a4]
  hallbrook compare --plan FICHIER [--format text|csv]
  hallbrook solve PRÊT --for principal|rate --payment MONTANT [les options de schedule]
  hallbrook solve PRÊT --for lump-sum|raise --pay-off-in ANNÉE [les options de schedule]
  hallbrook penalty PRÊT --term ANS --after N --comparison-rate POURCENT [--variable]
                      [les options de schedule]
  hallbrook afford --income N --property-tax N --heating N --condo-fees N --debts N
                      --rate T --years A [--compounding C] [--down N] [--price N]
                      [--province XX] [--first-time|--new-build] [--format text|csv]
                      [--plan FICHIER] [--save-plan FICHIER]
  hallbrook --help | --version

</translation>
    </message>
    <message>
        <source>LOAN:
  --plan FILE                    a table plan (.hallbrook) saved by the windows or --save-plan;
                                 the options after it override its values
  --principal AMOUNT             e.g. 250000 (digits and one point)
  --rate PERCENT                 annual interest rate, e.g. 5.29
  --years N | --months N         a mortgage in years (up to 40), or a personal loan in months
                                 (up to 480)
  --compounding WORD             %1
                                 (default: the one chosen in Personalize)
  --frequency WORD               %2
                                 (default: monthly)
  --days N                       days in the year for weekly payments: %3
                                 (default: 365)

</source>
        <translation>PRÊT&#xa0;:
  --plan FICHIER                 un plan de tableau (.hallbrook) enregistré par les fenêtres ou
                                 --save-plan; les options qui le suivent remplacent ses valeurs
  --principal MONTANT            p. ex. 250000 (des chiffres et un point)
  --rate POURCENT                taux d&apos;intérêt annuel, p. ex. 5.29
  --years N | --months N         un prêt hypothécaire en années (jusqu&apos;à 40), ou un prêt personnel
                                 en mois (jusqu&apos;à 480)
  --compounding MOT              %1
                                 (par défaut&#xa0;: celle choisie dans Personnaliser)
  --frequency MOT                %2
                                 (par défaut&#xa0;: monthly)
  --days N                       jours dans l&apos;année des versements hebdomadaires&#xa0;: %3
                                 (par défaut&#xa0;: 365)

</translation>
    </message>
    <message>
        <source>RENEWALS (as the Renewals dialog takes them):
  --term YEARS                   the years the rate is fixed for, 1 to the amortization; the
                                 summary then gives the figures at the end of the term
  --renew YEAR=RATE              from the first payment of YEAR (2 to 40) the loan runs at RATE,
                                 its payment recalculated over the years left
  --raise YEAR=PERCENT           from the first payment of YEAR the payment is raised by PERCENT
                                 (0.01 to 100)

</source>
        <translation>RENOUVELLEMENTS (comme les prend la boîte Renouvellements)&#xa0;:
  --term ANS                     les années pendant lesquelles le taux est fixe, de 1 à
                                 l&apos;amortissement; le sommaire donne alors les chiffres à la fin
                                 du terme
  --renew ANNÉE=TAUX             dès le premier versement de l&apos;année ANNÉE (2 à 40), le prêt porte
                                 le TAUX, son versement recalculé sur les années qui restent
  --raise ANNÉE=POURCENT         dès le premier versement de l&apos;année ANNÉE, le versement augmente
                                 de POURCENT (0,01 à 100)

</translation>
    </message>
    <message>
        <source>SOLVE (the loan answered backwards; LOAN needs no value for what is asked):
  --for WORD                     principal: the largest principal, to the cent, whose payment
                                 is at most --payment; rate: the highest rate, to 0.001, whose
                                 payment is; lump-sum: the smallest additional payment of each
                                 year from 1 to --pay-off-in that pays the loan off by then;
                                 raise: the smallest payment increase, to 0.01 percent, of
                                 each year from 2 on that does
  --payment AMOUNT               the payment as the summary shows it, e.g. 1800
  --pay-off-in YEAR              the year the last payment falls in at the latest

</source>
        <translation>SOLVE (le prêt calculé à rebours; PRÊT n&apos;a besoin d&apos;aucune valeur pour ce qui est demandé)&#xa0;:
  --for MOT                      principal&#xa0;: le plus gros capital, au cent près, dont le versement
                                 est d&apos;au plus --payment; rate&#xa0;: le taux le plus élevé, à 0,001 près,
                                 dont le versement l&apos;est; lump-sum&#xa0;: le plus petit versement
                                 supplémentaire de chaque année de 1 à --pay-off-in qui rembourse
                                 le prêt d&apos;ici là; raise&#xa0;: la plus petite hausse du versement,
                                 à 0,01&#xa0;% près, de chaque année à partir de 2 qui y parvient
  --payment MONTANT              le versement tel que le sommaire l&apos;affiche, p. ex. 1800
  --pay-off-in ANNÉE             l&apos;année où tombe le dernier versement, au plus tard

</translation>
    </message>
    <message>
        <source>PENALTY (breaking the term; --term is required):
  --after N                      the payment of the term after which it is broken
  --comparison-rate PERCENT      the lender&apos;s rate today for a term like the one left, less
                                 any discount received
  --variable                     a variable rate: three months&apos; interest (a fixed rate pays
                                 the greater of that and the interest-rate differential)

</source>
        <translation>PENALTY (rompre le terme; --term est obligatoire)&#xa0;:
  --after N                      le versement du terme après lequel il est rompu
  --comparison-rate POURCENT     le taux du prêteur aujourd&apos;hui pour un terme comme celui qui
                                 reste, moins tout escompte obtenu
  --variable                     un taux variable&#xa0;: trois mois d&apos;intérêts (un taux fixe paie le
                                 plus élevé de ceux-ci et du différentiel de taux d&apos;intérêt)

</translation>
    </message>
    <message>
        <source>AFFORD (how much a household can borrow, by the lenders&apos; rules as of %1):
  --income N                     gross yearly household income
  --property-tax N               yearly property tax
  --heating N                    monthly heating
  --condo-fees N                 monthly condominium fees (half of them count)
  --debts N                      other monthly debt payments (cars, cards, loans)
  --rate R                       the contract rate in percent (the loan qualifies at the
                                 federal minimum qualifying rate)
  --years Y                      amortization, 1 to %2 years
  --compounding C                as above (default: semiannual)
  --down N                       the down payment (default: 0)
  --price N                      a price to judge; the figures are then of that price
  --province XX                  %3
                                 (for the provincial sales tax on the insurance premium)
  --first-time, --new-build      a first-time buyer, a newly built home (the longest
                                 amortization is insured only for these)
  --plan FILE, --save-plan FILE  an affordability plan to start from, or to write

</source>
        <translation>AFFORD (ce qu&apos;un ménage peut emprunter, selon les règles des prêteurs au %1)&#xa0;:
  --income N                     revenu brut annuel du ménage
  --property-tax N               impôt foncier annuel
  --heating N                    chauffage mensuel
  --condo-fees N                 frais de copropriété mensuels (la moitié compte)
  --debts N                      autres versements mensuels de dettes (autos, cartes, prêts)
  --rate T                       le taux du contrat en pourcentage (le prêt doit être admissible
                                 au taux admissible minimal fédéral)
  --years A                      amortissement, de 1 à %2 ans
  --compounding C                comme plus haut (par défaut&#xa0;: semiannual)
  --down N                       la mise de fonds (par défaut&#xa0;: 0)
  --price N                      un prix à juger; les chiffres sont alors ceux de ce prix
  --province XX                  %3
                                 (pour la taxe de vente provinciale sur la prime d&apos;assurance)
  --first-time, --new-build      un premier acheteur, une maison neuve (l&apos;amortissement le plus
                                 long n&apos;est assuré que pour ceux-ci)
  --plan FICHIER, --save-plan FICHIER
                                 un plan de capacité d&apos;emprunt de départ, ou à écrire

</translation>
    </message>
    <message>
        <source>The schedule prints the summary and the table as the Tables screens show them; with
--format csv it prints the table as comma-separated values (plain numbers, dates yyyy-mm-dd).
The report writes the printed table report to a PDF file, on Letter paper where the locale&apos;s
country uses Letter (LC_ALL, LC_PAPER or LANG: Canada, the United States, Mexico, ...) and A4
elsewhere, unless --paper names one. --save-plan also writes the loan as a plan file. The
compare command calculates a comparison plan&apos;s rows in order and prints the Mortgage
Comparisons grid, the additional payments the rows applied and each row&apos;s term figures.
afford prints the qualifying rate, the maximum mortgage and the ratio that binds it, the
maximum price, and the figures of the price entered (or else of the maximum price), one a
line; --format csv gives label,value lines with plain numbers.
solve prints the answer on its first line, then the summary of the loan with the answer
applied as schedule prints it; with --format csv the question and the plain answer, then
the table as schedule --format csv prints it. penalty prints the balance after the payment,
three months&apos; interest, the interest-rate differential and which one applies; --format csv
gives label,value lines with plain numbers.
An argument, value or plan that cannot be used ends the run with a message and exit status 2;
nothing is written.
</source>
        <translation>La commande schedule imprime le sommaire et le tableau comme les écrans Tableaux les montrent;
avec --format csv, elle imprime le tableau en valeurs séparées par des virgules (nombres bruts,
dates aaaa-mm-jj). La commande report écrit le rapport du tableau dans un fichier PDF, sur
papier Letter là où le pays des paramètres régionaux utilise le Letter (LC_ALL, LC_PAPER ou
LANG&#xa0;: le Canada, les États-Unis, le Mexique...) et A4 ailleurs, à moins que --paper n&apos;en
nomme un. --save-plan écrit aussi le prêt dans un fichier de plan. La commande compare calcule
les rangées d&apos;un plan de comparaison dans l&apos;ordre et imprime la grille Comparaisons
hypothécaires, les versements supplémentaires que les rangées ont appliqués et les chiffres du
terme de chaque rangée.
afford imprime le taux admissible, le prêt hypothécaire maximal et le ratio qui le limite, le
prix maximal, et les chiffres du prix entré (ou sinon du prix maximal), un par ligne;
--format csv donne des lignes libellé,valeur aux nombres bruts.
solve imprime la réponse sur sa première ligne, puis le sommaire du prêt auquel la réponse est
appliquée comme l&apos;imprime schedule; avec --format csv, la question et la réponse brute, puis le
tableau comme l&apos;imprime schedule --format csv. penalty imprime le solde après le versement,
trois mois d&apos;intérêts, le différentiel de taux d&apos;intérêt et celui des deux qui s&apos;applique;
--format csv donne des lignes libellé,valeur aux nombres bruts.
Un argument, une valeur ou un plan inutilisable met fin à l&apos;exécution avec un message et le code
de sortie 2; rien n&apos;est écrit.
</translation>
    </message>
</context>
</TS>
