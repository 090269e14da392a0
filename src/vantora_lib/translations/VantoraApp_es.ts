<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>InspectorGadget</name>
    <message>
        <source>Hard Sized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Remove Extensible Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoRefrigerationView</name>
    <message>
        <source>Refrigeration options are only available for Refrigeration systems.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::BuildingComponentDialog</name>
    <message>
        <source>Online QMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add a search term to the selected category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching QMX...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::BuildingComponentDialogCentralWidget</name>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The online library could not be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the online library could not be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::Component</name>
    <message>
        <source>This measure requires a newer version of Vantora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is available for this component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is available for this measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This measure cannot be updated because it has an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::DesignDayGridController</name>
    <message>
        <source>Check to select all rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::DesignDayGridView</name>
    <message>
        <source>Design Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop
Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purge Design Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every design day of the model?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::ExternalToolsDialog</name>
    <message>
        <source>Change External Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to Kurvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Path to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::GeometryTabController</name>
    <message>
        <source>The geometry editor is not built yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::LibraryDialog</name>
    <message>
        <source>Change Default Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vantora Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantora Files (*.vtm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::LibraryTabWidget</name>
    <message>
        <source>Remove object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::LocationTabController</name>
    <message>
        <source>Weather File &amp;&amp; Design Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Cycle Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Bills</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::LocationTabView</name>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::LocationView</name>
    <message>
        <source>Weather File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download weather files at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Tags (Optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASHRAE Climate Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CEC Climate Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import From DDY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Weather File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Weather File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Weather File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPW Files (*.epw);; All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Set Weather File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Set Weather File To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DDY File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not modelled and is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Days Left Out Or Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model refused some design days of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, or some of their values; see the details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Import DDY File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Import DDY File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Design Days in DDY File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DDY file does not contain any valid design days.  Check the DDY file itself for errors or omissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::MainMenu</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;IDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;gbXML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Example Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (&amp;SI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (&amp;I-P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change My Measures Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Default Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure External Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure Internet Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Components &amp;&amp; Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Measure Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantora &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding a new language requires almost no coding skill, but it does require language skills: the only thing to do is to translate each sentence/word with the help of a dedicated software.
If you would like to see Vantora in your own language, please write to %1 and tell us which language you would like to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding a new language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::MainTabController</name>
    <message>
        <source>The %1 sub-tab is not built yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::MainWindow</name>
    <message>
        <source>Proxy Configuration Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an error in your proxy configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Quillaro to collect anonymous usage statistics to help improve the Vantora Application? See the &lt;a href=&quot;%1&quot;&gt;privacy policy&lt;/a&gt; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Analytics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::MeasureManager</name>
    <message>
        <source>Measures Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All measures are up-to-date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> measures have been updated on QMX compared to your local QMX directory.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like update them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::PageNavigator</name>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::PeopleDefinitionInspectorView</name>
    <message>
        <source>Add/Remove Extensible Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::PreviewWebView</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationCasesDropZoneView</name>
    <message>
        <source>Drag and Drop
Cases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationCasesView</name>
    <message>
        <source> Display Cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Walkin Cases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationCompressorDropZoneView</name>
    <message>
        <source>Drag and Drop
Compressor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationCondenserView</name>
    <message>
        <source>Drop Condenser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationHeatReclaimView</name>
    <message>
        <source>Heat Reclaim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationSHXView</name>
    <message>
        <source> Drop Liquid Suction HX </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationSubCoolerView</name>
    <message>
        <source> Drop Mechanical Sub Cooler </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RefrigerationSystemDropZoneView</name>
    <message>
        <source>Drop Refrigeration System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::ResultsTabController</name>
    <message>
        <source>Results Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::ResultsView</name>
    <message>
        <source>Reports: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Kurvix for
Detailed Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Path to Kurvix
in Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnergyPlus Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Report %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to launch Kurvix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvix was not found in the expected location:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RunTabView</name>
    <message>
        <source>Run Simulation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::RunView</name>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbose Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open socket connection to Vantora CLI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling back to stdout/stderr parsing, live updates might be slower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation failed to run, with exit code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onRunProcessErrored: Simulation failed to run, QProcess::ProcessError: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command-line tool &apos;%1&apos; could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please save the Vantora Model to view the simulation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::ScheduleDialog</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define New Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Limit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Limit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::SchedulesTabController</name>
    <message>
        <source>Schedule Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::SecondaryDropZoneView</name>
    <message>
        <source>Add Cascade or Secondary System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::SimSettingsView</name>
    <message>
        <source>Sizing Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced RunPeriod Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiance Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Control Reporting Tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside Surface Convection Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside Surface Convection Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Balance Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Air Heat Balance Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Air Contaminant Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Capacitance Multiple Research Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Table Summary Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coarse (Fast, less accurate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine (Slow, more accurate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::StartupMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gbXML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantora &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::StartupView</name>
    <message>
        <source>Empty Building Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new empty building model.  Start here if you want to add your own Zones and HVAC Systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building Model From Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new building model using a wizard.  This option will create a complete building model through a series of basic inputs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Idf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New From Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry the wizard option is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::SyncMeasuresDialog</name>
    <message>
        <source>Updates Available in Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::SyncMeasuresDialogCentralWidget</name>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::UtilityBillsInspectorView</name>
    <message>
        <source>Start Date %1/%2/%3   End Date %4/%5/%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Demand Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Demand Window Timesteps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the best match for you utility bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date and End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date and Number of Days in Billing Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date and Number of Days in Billing Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Billing Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing Period Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Use (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::VTDialog</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::VTDocument</name>
    <message>
        <source>The %1 tab is not built yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantora Results Measure Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find or download Vantora Results Measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You appear to be offline, please connect to the internet to access the QMX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select My Measures Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The My Measures Directory you chose appears to be on a network drive that is not currently available.
You can change your specified My Measures Directory using &apos;Preferences-&gt;Change My Measures Directory&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must save your model before applying a measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your model now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Measure Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change QMX Login Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet available.
Middleware testing required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the model to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors or warnings occurred on export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Weather File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid weather file object, weather file object has been reset. Please choose another weather file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.vtm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save model, make sure that you do not have the location open and that you have correct write access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Idf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.idf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::VTItemSelectorButtons</name>
    <message>
        <source>Drag From Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purge unused objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::VantoraApp</name>
    <message>
        <source>Settings file not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings file &apos;%1&apos; is not writable. Adjust the file permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Library Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Manage library files in Preferences-&gt;Change default libraries)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation From version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown starting version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unhandled exception has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown exception has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the Measure Manager. Would you like to retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening future version %1 using %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model updated from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing Ruby scripts have been removed.
Ruby scripts are no longer supported and have been replaced by measures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.vtm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the last saved version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model has never been saved.
Do you want to create a new model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Manager Server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrome Debugger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp Directory: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently using the most recent version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import %1 file at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors or warnings occurred on import of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=============== Errors ===============

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>============== Warnings ==============

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>==== The following idf objects were not imported ====

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> named </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; while Vantora uses a &lt;strong&gt;newer&lt;/strong&gt; EnergyPlus &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;. Consider using the EnergyPlus Auxiliary program IDFVersionUpdater to update your IDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; while Vantora uses an &lt;strong&gt;older&lt;/strong&gt; EnergyPlus &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; which is the &lt;strong&gt;same&lt;/strong&gt; version of EnergyPlus that Vantora uses (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;The IDF does not have a VersionObject&lt;/strong&gt;. Check that it is of correct version (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) and that all fields are valid against Energy+.idd. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;The ValidityReport follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Idf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.idf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> IDF Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;File is not valid to draft strictness&lt;/strong&gt;. Check that all fields are valid against Energy+.idd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDF Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Some portions of the IDF file were not imported.&lt;/strong&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only geometry, constructions, loads, thermal zones, and schedules are supported by the Vantora IDF import feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the following libraries...

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Would you like to Restore library paths to default values or Open the library settings to change them manually?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Manager Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Measure Manager stopped right after each of its last %1 restarts, so it is not started again. Measures are unavailable until the application restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Manager has crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Manager has crashed, attempting to restart

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A restart of the Vantora Application is required for language changes to be fully functionnal.
Would you like to restart now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::VariablesList</name>
    <message>
        <source>Possible Output Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::VariablesTabView</name>
    <message>
        <source>Output Variables</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::WaitDialog</name>
    <message>
        <source>This may take a minute...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::YearSettingsWidget</name>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UseWeatherFile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Year by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Day of Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Savings Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define by Day of The Week And Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define by Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vantora::bimserver::ProjectImporter</name>
    <message>
        <source>Download VTM File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in IFC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be kept in the system keychain (%1); it will be asked for next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system keychain could not be read (%1); the password will be asked for at every import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project created, showing updated project list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFC file loaded, showing updated IFC file list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected revision could not be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded revision could not be read as a model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIMserver disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIMserver is not connected correctly. Please check if BIMserver is running and make sure your username and password are valid.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a IFC version before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new project and upload it to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the project name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in a new version IFC file for the selected project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a project to check in a new IFC version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open IFC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFC files (*.ifc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a project to see all the IFC versions under it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project selected, showing all versions of IFC files under it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify the bimserver address/port and user credentials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIMserver Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the BIMserver information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIMserver Address: http://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIMserver Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIMserver not set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide valid BIMserver address, port, your username and password. You may ask your BIMserver manager for such information.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
