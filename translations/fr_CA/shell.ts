<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>BarGraphText</name>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Hallbrook graph</source>
        <translation>Graphique Hallbrook</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>image</source>
        <translation>l&apos;image</translation>
    </message>
</context>
<context>
    <name>GraphText</name>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;To Printer</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Show Graph in &amp;2D</source>
        <translation>Graphique en &amp;2D</translation>
    </message>
    <message>
        <source>Show Graph in &amp;3D</source>
        <translation>Graphique en &amp;3D</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Continue with Printout.</source>
        <translation>Poursuivre l&apos;impression.</translation>
    </message>
    <message>
        <source>Print in Color.</source>
        <translation>Imprimer en couleur.</translation>
    </message>
    <message>
        <source>Hallbrook graph</source>
        <translation>Graphique Hallbrook</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>table</source>
        <translation>le tableau</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
</context>
<context>
    <name>KeysText</name>
    <message>
        <source>Entry error</source>
        <translation>Erreur de saisie</translation>
    </message>
</context>
<context>
    <name>MenuText</name>
    <message>
        <source>     Hallbrook v2.16

Amortization tables for home mortgages and personal loans,
with additional yearly payments and payment dates,
comparisons of up to twelve mortgages, bar graphs
and printed reports.

Your settings are kept in
</source>
        <translation>     Hallbrook v2.16

Tableaux d&apos;amortissement de prêts hypothécaires et de prêts
personnels, avec versements supplémentaires annuels et dates
de versement, comparaisons d&apos;au plus douze prêts hypothécaires,
graphiques à barres et rapports imprimés.

Vos réglages sont conservés dans
</translation>
    </message>
    <message>
        <source>Mortgage &amp;Tables</source>
        <translation>&amp;Tableaux hypothécaires</translation>
    </message>
    <message>
        <source>Mortgage &amp;Comparisons</source>
        <translation>&amp;Comparaisons hypothécaires</translation>
    </message>
    <message>
        <source>Personal &amp;Loan Tables</source>
        <translation>Tableaux de prêt personne&amp;l</translation>
    </message>
    <message>
        <source>&amp;How to Use the Program</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;Personalize Settings</source>
        <translation>&amp;Personnaliser les réglages</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À p&amp;ropos...</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
    <message>
        <source>Recent plan %1: %2, in %3</source>
        <translation>Plan récent %1&#xa0;: %2, dans %3</translation>
    </message>
    <message>
        <source>The help file could not be opened:
%1

Open it in a web browser to read it.</source>
        <translation>Le fichier d&apos;aide n&apos;a pu être ouvert&#xa0;:
%1

Ouvrez-le dans un navigateur Web pour le lire.</translation>
    </message>
    <message>
        <source>&amp;Open Plan...</source>
        <translation>&amp;Ouvrir un plan...</translation>
    </message>
    <message>
        <source>Open a saved loan or comparison (Ctrl+O)</source>
        <translation>Ouvrir un prêt ou une comparaison enregistrés (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent plans:</source>
        <translation>Plans récents&#xa0;:</translation>
    </message>
    <message>
        <source>None yet: the plans you open or save are listed here.</source>
        <translation>Aucun pour l&apos;instant&#xa0;: les plans ouverts ou enregistrés s&apos;affichent ici.</translation>
    </message>
    <message>
        <source>How Much Can I &amp;Borrow?</source>
        <translation>Capacité d&apos;&amp;emprunt</translation>
    </message>
    <message>
        <source>Before choosing: the largest mortgage a lender would qualify, the price it buys and the mortgage insurance it costs.</source>
        <translation>Avant de choisir&#xa0;: le prêt maximal qu&apos;un prêteur accorderait, le prix qu&apos;il permet et l&apos;assurance prêt qu&apos;il coûte.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Automatic (desktop language)</source>
        <translation>Automatique (langue du bureau)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PainterText</name>
    <message>
        <source>1 bar:</source>
        <translation>1 barre&#xa0;:</translation>
    </message>
    <message>
        <source>%1 bars:</source>
        <translation>%1 barres&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PasteText</name>
    <message>
        <source>a blank is read here only between thousands</source>
        <translation>une espace n&apos;est lue ici qu&apos;entre les milliers</translation>
    </message>
    <message>
        <source>the comma is not read here: this field takes whole numbers only</source>
        <translation>la virgule n&apos;est pas lue ici&#xa0;: ce champ ne prend que des nombres entiers</translation>
    </message>
    <message>
        <source>the comma is read here as the decimal comma, so it comes only once</source>
        <translation>la virgule est lue ici comme séparateur décimal, elle ne vient donc qu&apos;une fois</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read here</source>
        <translation>seuls les chiffres 0 à 9 sont lus ici</translation>
    </message>
    <message>
        <source>a sign is not read here</source>
        <translation>un signe n&apos;est pas lu ici</translation>
    </message>
    <message>
        <source>an exponent (&quot;e&quot;) is not read here</source>
        <translation>un exposant (&quot;e&quot;) n&apos;est pas lu ici</translation>
    </message>
    <message>
        <source>the character %1 is not read here</source>
        <translation>le caractère %1 n&apos;est pas lu ici</translation>
    </message>
    <message>
        <source>the characters %1 are not read here</source>
        <translation>les caractères %1 ne sont pas lus ici</translation>
    </message>
    <message>
        <source>The pasted text &quot;%1&quot; is not a number in this field&apos;s form: %2.</source>
        <translation>Le texte collé «&#xa0;%1&#xa0;» n&apos;est pas un nombre dans la forme de ce champ&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PersonalizeText</name>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Bi-Monthly</source>
        <translation>Bimestrielle</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrielle</translation>
    </message>
    <message>
        <source>Semi-Annual</source>
        <translation>Semestrielle</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>365.25</source>
        <translation>365,25</translation>
    </message>
    <message>
        <source>365 Normal</source>
        <translation>365 normal</translation>
    </message>
    <message>
        <source>Standard printer font.</source>
        <translation>Police standard de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Courier New 11 point font.</source>
        <translation>Police Courier New 11 points.</translation>
    </message>
    <message>
        <source>Change interest compound period</source>
        <translation>Période de capitalisation des intérêts</translation>
    </message>
    <message>
        <source>Change interest rate factor - days</source>
        <translation>Base de calcul des jours</translation>
    </message>
    <message>
        <source>Change printer fonts</source>
        <translation>Police d&apos;impression</translation>
    </message>
    <message>
        <source> Change the currency symbol</source>
        <translation> Symbole monétaire</translation>
    </message>
    <message>
        <source>Change the currency symbol</source>
        <translation>Symbole monétaire</translation>
    </message>
    <message>
        <source> Type in your name</source>
        <translation> Tapez votre nom</translation>
    </message>
    <message>
        <source>Type in your name</source>
        <translation>Tapez votre nom</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Retour au menu</translation>
    </message>
    <message>
        <source>Personalize</source>
        <translation>Personnaliser</translation>
    </message>
</context>
<context>
    <name>PlanReaderText</name>
    <message>
        <source>%1: </source>
        <translation>%1&#xa0;: </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>unknown field %1</source>
        <translation>champ inconnu %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 doit être un texte</translation>
    </message>
    <message>
        <source>%1 must be written as text, e.g. &quot;250000&quot; or &quot;5.29&quot;</source>
        <translation>%1 doit être écrit comme un texte, p. ex. &quot;250000&quot; ou &quot;5.29&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is not a number (digits and one point)</source>
        <translation>%1 %2 n&apos;est pas un nombre (des chiffres et un seul point)</translation>
    </message>
    <message>
        <source>%1 %2 has more than 4 decimals</source>
        <translation>%1 %2 a plus de 4 décimales</translation>
    </message>
    <message>
        <source>%1 %2 is longer than its field (%3 characters)</source>
        <translation>%1 %2 est plus long que son champ (%3 caractères)</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 doit être un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 is not one of %3</source>
        <translation>%1 %2 n&apos;est pas parmi %3</translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation>%1 doit être une liste</translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 doit être un objet</translation>
    </message>
    <message>
        <source>additional payment</source>
        <translation>versement supplémentaire</translation>
    </message>
    <message>
        <source>Year number does not exist.</source>
        <translation>Ce numéro d&apos;année n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Must have a valid year number.</source>
        <translation>Il faut un numéro d&apos;année valide.</translation>
    </message>
    <message>
        <source>additional payment of year %1</source>
        <translation>versement supplémentaire de l&apos;année %1</translation>
    </message>
    <message>
        <source>the amount must be above 0</source>
        <translation>le montant doit être supérieur à 0</translation>
    </message>
    <message>
        <source>year %1 has two additional payments</source>
        <translation>l&apos;année %1 a deux versements supplémentaires</translation>
    </message>
    <message>
        <source>rate change</source>
        <translation>changement de taux</translation>
    </message>
    <message>
        <source>payment increase</source>
        <translation>hausse du versement</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 doit valoir true ou false</translation>
    </message>
    <message>
        <source>%1 %2 is not a date written yyyy-mm-dd</source>
        <translation>%1 %2 n&apos;est pas une date écrite aaaa-mm-jj</translation>
    </message>
    <message>
        <source>%1 needs a %2</source>
        <translation>%1 exige un %2</translation>
    </message>
    <message>
        <source>a comparison needs at least one row</source>
        <translation>une comparaison exige au moins une rangée</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>twice on line %1</source>
        <translation>deux fois à la ligne %1</translation>
    </message>
    <message>
        <source>lines %1 and %2</source>
        <translation>lignes %1 et %2</translation>
    </message>
    <message>
        <source>%1 is named twice (%2)</source>
        <translation>%1 est nommé deux fois (%2)</translation>
    </message>
    <message>
        <source>not a Hallbrook plan</source>
        <translation>pas un plan Hallbrook</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1</source>
        <translation>%1 doit être un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>written by a newer Hallbrook (version %1)</source>
        <translation>écrit par une version plus récente de Hallbrook (version %1)</translation>
    </message>
    <message>
        <source>larger than 1 MiB, so not a Hallbrook plan</source>
        <translation>plus de 1 Mio, donc pas un plan Hallbrook</translation>
    </message>
    <message>
        <source>is a folder, not a plan</source>
        <translation>est un dossier, pas un plan</translation>
    </message>
    <message>
        <source>is a named pipe, not a plan</source>
        <translation>est un tube nommé, pas un plan</translation>
    </message>
    <message>
        <source>is a socket, not a plan</source>
        <translation>est un connecteur logiciel, pas un plan</translation>
    </message>
    <message>
        <source>is a device, not a plan</source>
        <translation>est un périphérique, pas un plan</translation>
    </message>
    <message>
        <source>is not a file, so not a plan</source>
        <translation>n&apos;est pas un fichier, donc pas un plan</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>Hallbrook plans (*.%1)</source>
        <translation>Plans Hallbrook (*.%1)</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Enregistrer le plan</translation>
    </message>
    <message>
        <source>The plan was not saved: it could not be opened again.
%1</source>
        <translation>Le plan n&apos;a pas été enregistré&#xa0;: il n&apos;aurait pu être rouvert.
%1</translation>
    </message>
    <message>
        <source>The plan could not be saved:
%1

Any older file of that name is as it was.</source>
        <translation>Le plan n&apos;a pu être enregistré&#xa0;:
%1

Tout fichier antérieur de ce nom est resté tel quel.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1?</translation>
    </message>
    <message>
        <source>a day count no choice has</source>
        <translation>une base de calcul des jours qu&apos;aucun choix n&apos;offre</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>rangée %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>The printout could not be made: the file
%1
could not be written.</source>
        <translation>L&apos;impression n&apos;a pu être faite&#xa0;: le fichier
%1
n&apos;a pu être écrit.</translation>
    </message>
    <message>
        <source>The printout could not be made on the printer %1.</source>
        <translation>L&apos;impression n&apos;a pu être faite sur l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>Pages to print</source>
        <translation>Pages à imprimer</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 de %2</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>The %1 could not be saved: the file
%2
could not be written.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: le fichier
%2
n&apos;a pu être écrit.</translation>
    </message>
</context>
</TS>
